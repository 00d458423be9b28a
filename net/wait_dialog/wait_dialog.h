#pragma once

// TFormWait, the waiting dialog of a LAN game: it shows how far the
// connection has come. The host's player starts the match with "Ok" once the
// other player has said hello; either side can cancel, which closes the
// connection.

#include <QDialog>
#include <QImage>
#include <QTimer>

#include <array>

#include "net/lan_connection.h"
#include "ui/click_effect/click_effect.h"
#include "settings/words/message_id.h"

class QLabel;

namespace brisknot::button {
class TQelCardsButton;
}
namespace brisknot::ui {
class SuitAnimation;
}

namespace brisknot::net {

class TFormWait : public QDialog {
  Q_OBJECT

 public:
  // Opens over a connection that has just started to host or to join.
  // `background` is the decorated look's picture; without one the dialog
  // keeps the plain look.
  TFormWait(LanConnection& connection, const QImage& background, QWidget* parent = nullptr,
            const ui::ClickEffectGiver& clickEffectFirst = {});

  // Cancel, Escape and the close box alike: the connection closes and the
  // welcome dialog gets the player back for another attempt.
  void reject() override;

  static constexpr int kPollMs = 1000;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The buttons play the click effect before they act, where one is given.
  void BuildControls(bool decorated, const ui::ClickEffectGiver& clickEffectFirst);
  void SetLabel1(words::MessageId text);
  void ShowPeer(bool joined);
  void Timer1Timer();

  LanConnection& connection_;
  const QImage background_;
  std::array<QLabel*, 4> labels_{};
  button::TQelCardsButton* ok_ = nullptr;
  button::TQelCardsButton* cancel_ = nullptr;
  QTimer timer1_;
  ui::SuitAnimation* animation_ = nullptr;
};

}  // namespace brisknot::net
