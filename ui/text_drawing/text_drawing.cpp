#include "ui/text_drawing/text_drawing.h"

#include <QFontMetrics>
#include <QPainter>

#include "ui/button/round_half_even.h"

namespace brisknot::ui {
namespace {

int TextWidth(const QPainter& painter, const QString& text) {
  return QFontMetrics(painter.font()).horizontalAdvance(text);
}

// QPainter places a text by its baseline; the layouts give its top.
void DrawAt(QPainter& painter, int left, int top, const QString& text) {
  painter.drawText(QPoint(left, top + QFontMetrics(painter.font()).ascent()), text);
}

int LeftOf(const QPainter& painter, const TextPlace& place, const QString& text) {
  switch (place.anchor) {
    case TextAnchor::kCentred:
      return CentredLeft(place.x1, place.x2, TextWidth(painter, text));
    case TextAnchor::kRight:
      return place.x1 - TextWidth(painter, text);
    case TextAnchor::kLeft:
      break;
  }
  return place.x1;
}

}  // namespace

int CentredLeft(int x1, int x2, int textWidth) { return x1 + (x2 - x1 - textWidth) / 2; }

void DrawCentred(QPainter& painter, int x1, int x2, int top, const QString& text) {
  DrawAt(painter, CentredLeft(x1, x2, TextWidth(painter, text)), top, text);
}

void DrawRightAligned(QPainter& painter, int right, int top, const QString& text) {
  DrawAt(painter, right - TextWidth(painter, text), top, text);
}

QColor ShadowColour(const QColor& colour) {
  return QColor(button::RoundHalfEven(colour.red(), 2), button::RoundHalfEven(colour.green(), 2),
                button::RoundHalfEven(colour.blue(), 2));
}

void DrawShadowed(QPainter& painter, const TextPlace& place, const QString& text, const QColor& colour) {
  const int left = LeftOf(painter, place, text);
  painter.save();
  painter.setPen(ShadowColour(colour));
  DrawAt(painter, left + 1, place.top + 1, text);
  painter.setPen(colour);
  DrawAt(painter, left, place.top, text);
  painter.restore();
}

}  // namespace brisknot::ui
