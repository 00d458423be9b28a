#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace brisknot::table {

// A move shown on the table for a moment: a bright frame round the card or
// pile it concerns and a short text beside it. It lets every click through
// to the table, and goes after kShownMs or when the next one is shown.
class HintMark : public QWidget {
 public:
  static constexpr int kShownMs = 2500;

  explicit HintMark(QWidget* table);

  // `target` in the table's coordinates; the text goes above it when
  // `text_above`, else below.
  void Show(const QRect& target, const QString& text, const QFont& font, bool text_above);
  const QString& text() const { return text_; }
  // The framed card or pile, in the table's coordinates.
  QRect target() const { return target_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer timer_;
  QRect target_;
  QRect frame_;  // in the mark's own coordinates
  QRect band_;   // where the text stands, in the mark's own coordinates
  QString text_;
};

}  // namespace brisknot::table
