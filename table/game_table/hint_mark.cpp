#include "table/game_table/hint_mark.h"

#include <QFontMetrics>
#include <QPainter>

namespace brisknot::table {
namespace {

constexpr int kFrameWidth = 4;
const QColor kFrameColour(0xFF, 0xD7, 0x00);
const QColor kBandColour(0, 0, 0, 0xB0);

}  // namespace

HintMark::HintMark(QWidget* table) : QWidget(table) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void HintMark::Show(const QRect& target, const QString& text, const QFont& font, bool text_above) {
  target_ = target;
  text_ = text;
  setFont(font);
  const QFontMetrics metrics(font);
  const QRect framed = target.adjusted(-kFrameWidth, -kFrameWidth, kFrameWidth, kFrameWidth);
  const int band_width = metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth();
  const int band_height = metrics.height() + 6;
  QRect band(0, 0, band_width, band_height);
  band.moveCenter(framed.center());
  band.moveTop(text_above ? framed.top() - band_height : framed.bottom() + 1);
  // Kept inside the table.
  QRect whole = framed.united(band).intersected(parentWidget()->rect());
  setGeometry(whole);
  frame_ = framed.translated(-whole.topLeft());
  band_ = band.translated(-whole.topLeft()).intersected(rect());
  raise();
  show();
  update();
  timer_.start(kShownMs);
}

void HintMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kFrameColour, kFrameWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(frame_).adjusted(kFrameWidth / 2.0, kFrameWidth / 2.0, -kFrameWidth / 2.0,
                                                  -kFrameWidth / 2.0),
                          6, 6);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kBandColour);
  painter.drawRoundedRect(band_, 5, 5);
  painter.setPen(kFrameColour);
  painter.drawText(band_, Qt::AlignCenter, text_);
}

}  // namespace brisknot::table
