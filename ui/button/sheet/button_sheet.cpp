// Renders every look, colour scheme and state of the button onto one PNG, on
// the green of the card table, so the art can be judged as a player sees it.

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "ui/button/button_geometry.h"
#include "ui/button/font_substitution.h"
#include "ui/button/qel_cards_button.h"

namespace {

using namespace brisknot::button;

// One column of the sheet: the control's size and lightening, plus the state flags that DrawCell
// passes to the button.
struct Column {
  const char* title;
  int width;
  int height;
  int lightening = 0;
  bool pressed = false;
  bool focused = false;
  bool hover = false;
  bool disabled = false;
};

// Positional initialisers follow the field order lightening, pressed, focused, hover, disabled. So
// "30 hover" sets only hover. Height 40 is not one of the 30, 45 and 60 art heights, so that
// column shows resampled caps.
const Column kColumns[] = {
    {"30", 110, 30},
    {"30 pressed, focus", 110, 30, 0, true, true},
    {"30 hover", 110, 30, 0, false, false, true},
    {"45", 140, 45},
    {"60", 170, 60},
    {"40 resampled", 130, 40},
    {"lightened 40", 110, 30, 40},
    {"disabled", 110, 30, 0, false, false, false, true},
};

// The index of each name is the scheme's enum value, because RenderSheet casts the row number to
// TColorSB and labels the row with kSchemeNames of that number.
const char* const kSchemeNames[] = {"DRed", "DGreen", "DBlue", "DNavy", "DYellow", "DViolet", "DOrang", "DCards"};

constexpr int kMargin = 16, kLabelWidth = 70, kGap = 12, kRowHeight = 72, kHeaderHeight = 40;

// Each cell gets a fresh button that is never shown. Hover and focus are set by sending it
// synthetic events, and the button is then painted through DrawButton onto the shared sheet
// painter.
void DrawCell(QPainter& painter, QPoint at, const Column& column, TColorSB scheme, ButtonLook look) {
  TQelCardsButton button(look == ButtonLook::New ? "Options" : "Play");
  button.resize(column.width, column.height);
  button.SetColorSB(scheme);
  button.SetNata(look == ButtonLook::New);
  button.SetKLightSB(column.lightening);
  // Light captions on the dark schemes, dark ones on yellow, as the windows choose them.
  const bool yellow = scheme == TColorSB::DYellow;
  button.SetFontColor(yellow ? QColor(60, 36, 0) : QColor(Qt::white));
  button.SetLightFont(true);
  button.SetColorMouse(yellow ? QColor(150, 0, 0) : QColor(255, 236, 110));
  button.SetGrayDis(true);
  button.setEnabled(!column.disabled);
  QFont font("Comic Sans MS");
  font.setBold(true);
  // Integer division: heights 30, 45 and 60 give 16, 24 and 33 pixel fonts.
  font.setPixelSize(column.height * 11 / 20);
  button.setFont(font);
  if (column.hover) {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&button, &enter);
  }
  if (column.focused) {
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&button, &focusIn);
  }
  // save and restore undo the translation, so the origins of the cells do not add up.
  painter.save();
  painter.translate(at);
  // Pressed, disabled and focused go in directly as the draw state, so a pressed look needs no
  // setDown.
  button.DrawButton(painter, button.rect(), {column.pressed, column.disabled, column.focused});
  painter.restore();
}

QImage RenderSheet() {
  int blockWidth = 0;
  for (const Column& column : kColumns) blockWidth += column.width + kGap;
  // Worked example: the column widths sum to 990, plus 8 gaps of 12 gives a block of 1086. The
  // width is 32 + 70 + 2172 + 12 = 2286, and the height is 16 + 40 + 8 * 72 = 632, with one row
  // per scheme name.
  const QSize size(2 * kMargin + kLabelWidth + 2 * blockWidth + kGap, kMargin + kHeaderHeight + 8 * kRowHeight);
  QImage sheet(size, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&sheet);
  painter.fillRect(sheet.rect(), QColor(18, 92, 48));
  painter.setRenderHint(QPainter::TextAntialiasing);
  QFont label = brisknot::fonts::DrawingFont(QFont("Arial"));
  label.setPixelSize(12);
  painter.setFont(label);
  painter.setPen(QColor(230, 240, 230));
  for (int lookIndex = 0; lookIndex < 2; ++lookIndex) {
    const ButtonLook look = lookIndex == 0 ? ButtonLook::Classic : ButtonLook::New;
    int x = kMargin + kLabelWidth + lookIndex * (blockWidth + kGap);
    painter.drawText(QPoint(x, kMargin + 4), lookIndex == 0 ? "Classic look" : "New look");
    for (const Column& column : kColumns) {
      painter.drawText(QRect(x, kMargin + 10, column.width, 24), Qt::AlignLeft | Qt::AlignVCenter, column.title);
      for (int scheme = 0; scheme < kColorSchemeCount; ++scheme) {
        const int rowTop = kMargin + kHeaderHeight + scheme * kRowHeight;
        // Centres the control in its row above a 10-pixel bottom space: for height 30 the top is
        // (72 - 10 - 30) / 2 = 16.
        DrawCell(painter, QPoint(x, rowTop + (kRowHeight - 10 - column.height) / 2), column,
                 static_cast<TColorSB>(scheme), look);
      }
      x += column.width + kGap;
    }
  }
  for (int scheme = 0; scheme < kColorSchemeCount; ++scheme) {
    const int rowTop = kMargin + kHeaderHeight + scheme * kRowHeight;
    painter.drawText(QRect(kMargin, rowTop, kLabelWidth, kRowHeight - 10), Qt::AlignLeft | Qt::AlignVCenter,
                     kSchemeNames[scheme]);
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  // This must be set before QApplication is built, so the tool renders without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // argc is checked after QApplication has taken its own options out of argv, so only the output
  // path is counted.
  if (argc != 2) {
    std::fprintf(stderr, "usage: button-sheet OUT.png\n");
    return 2;
  }
  // Exit codes: 2 for wrong usage, 1 when the PNG cannot be written.
  if (!RenderSheet().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "button-sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
