#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QRect>

#include "shell/main_window/reveal_code.h"
#include "shell/matches/lan_match.h"
#include "ui/layout/window_scale.h"

namespace brisknot::shell {

// The chat line (Edit1) and its send button (BitBtn1) under the table's memo,
// hidden in games against the computer. The hidden reveal code is typed while
// the send button has the focus.
class ChatLine : public QObject {
  Q_OBJECT

 public:
  explicit ChatLine(QWidget& table);

  ChatControls controls() const { return {line_, send_}; }
  QLineEdit* line() const { return line_; }
  QPushButton* send() const { return send_; }
  // Under `memo`, at the window's scale, above the table's pictures.
  void Place(const QRect& memo, const layout::WindowScale& scale);
  void Hide();

 Q_SIGNALS:
  // The code was typed in full: the opponent's hand turns face up, or down again.
  void RevealChanged(bool revealed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* line_;
  QPushButton* send_;
  RevealCode reveal_;
};

}  // namespace brisknot::shell
