// The welcome dialog's look: its header in each plain look, the decorated
// background, and the colours of its controls.

#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSpinBox>

#include "net/password_dialog/password_dialog.h"
#include "net/password_dialog/welcome_controls.h"
#include "ui/button/qel_cards_button.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"
#include "ui/suit_animation/suit_animation.h"

namespace brisknot::net {
namespace {

using ui::WindowLook;

// Where the header picture sits, 64 high for the ribbon, and the divider
// under it, by look.
constexpr QPoint kHeaderAt(70, 5);
// The area DrawRibbon fills and the written header is centred in; the text gets its height less
// 24, so 40 pixels starting 10 below its top.
constexpr QSize kRibbonArea(300, 64);
constexpr QPoint kWideRibbonAt(80, 5);
// Lifts the header picture 9 pixels above the wide ribbon's corner, to (80, -4).
constexpr QPoint kSealOnRibbon(0, -9);
// paintEvent indexes this with int(design_.look) for every look but purple, so those three looks
// must number 0, 1 and 2 in this order.
constexpr int kDividerTop[] = {55, 75, 100};  // "Gray concise", "Gray aristocratic", "Gray with red ribbons"
constexpr QRect kEmblem(245, 115, 180, 100);
constexpr int kEmblemPixels = 46;
constexpr int kHeaderTextTop = 10;
constexpr int kHeaderFontPixels = 34;
constexpr int kHeaderTextWidth = 230;  // the ribbon's folds take the rest

const QColor kDividerColour(0xC0, 0x00, 0x00);
const QColor kGold(0xC8, 0xAF, 0x32);
const QColor kPurpleBox(0x88, 0x00, 0xE2);
const QColor kVioletBox(0xDC, 0xB4, 0xFF);

// Stands in for the ribbon picture: a red band with a gold rim.
void DrawRibbon(QPainter& painter, const QRect& area) {
  // The band is inset 6 pixels on three sides and 8 at the bottom, so the 300 by 64 area at (70,
  // 5) gives a 288 by 50 band at (76, 11). It is shaded from light red at the top to dark red at
  // the bottom.
  QLinearGradient red(area.topLeft(), area.bottomLeft());
  red.setColorAt(0.0, QColor(0xE8, 0x3A, 0x44));
  red.setColorAt(0.5, QColor(0xB8, 0x10, 0x20));
  red.setColorAt(1.0, QColor(0x80, 0x08, 0x12));
  QPainterPath band;
  band.addRoundedRect(QRectF(area).adjusted(6, 6, -6, -8), 6, 6);
  painter.fillPath(band, red);
  painter.setPen(QPen(kGold, 2));
  painter.drawPath(band);
}

// Only the Active and Inactive groups change, so the colour holds with or without focus and the
// Disabled group keeps the style's colour.
void Recolour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Active, role, colour);
  palette.setColor(QPalette::Inactive, role, colour);
  widget->setPalette(palette);
}

void ColourBox(QWidget* box, const QColor& base, const QColor& text) {
  Recolour(box, QPalette::Base, base);
  Recolour(box, QPalette::Text, text);
}

}  // namespace

void TFormPassword::WearDesign() {
  // Only the purple look is decorated; the others take the default palette's Button and WindowText
  // colours. findChildren reaches only widgets that exist now, so this must run after the controls
  // are built.
  const bool decorated = design_.look == WindowLook::kPurple;
  QPalette window = palette();
  window.setColor(QPalette::Window, decorated ? QColor(Qt::black) : QPalette().color(QPalette::Button));
  window.setColor(QPalette::WindowText, decorated ? QColor(Qt::yellow) : QPalette().color(QPalette::WindowText));
  setPalette(window);
  // Without auto-fill the Window colour would not be painted behind the dialog.
  setAutoFillBackground(true);
  for (QLabel* label : labels_) Recolour(label, QPalette::WindowText, decorated ? QColor(Qt::yellow) : kWelcomeLabelColour);
  Recolour(errorLine_, QPalette::WindowText, decorated ? QColor(Qt::green) : kWelcomeErrorColour);
  if (decorated) {
    for (QLineEdit* box : findChildren<QLineEdit*>()) ColourBox(box, kPurpleBox, Qt::yellow);
    for (QSpinBox* number : findChildren<QSpinBox*>()) ColourBox(number, kVioletBox, kPurpleBox);
  }
  for (auto* button : findChildren<button::TQelCardsButton*>()) {
    button->SetColorSB(decorated ? button::TColorSB::DCards : button::TColorSB::DRed);
    button->SetFontColor(decorated ? kGold : QColor(Qt::white));
  }
}

void TFormPassword::paintEvent(QPaintEvent* event) {
  // The base class paints first. The purple look then covers the dialog with its background image,
  // while the others get their header and a 430 by 6 red divider.
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (design_.look == WindowLook::kPurple) {
    painter.drawImage(0, 0, design_.background);
  } else {
    DrawHeader(painter);
    painter.fillRect(QRect(5, kDividerTop[int(design_.look)], 430, 6), kDividerColour);
  }
}

void TFormPassword::DrawHeader(QPainter& painter) const {
  // The concise look shows the header picture alone, and the ribbons look shows the ribbon picture
  // with the header on it. Any other look goes on to a ribbon and a written header.
  if (design_.look == WindowLook::kConcise) {
    painter.drawImage(kHeaderAt, design_.header);
    return;
  }
  if (design_.look == WindowLook::kRibbons) {
    painter.drawImage(kWideRibbonAt, design_.ribbon);
    painter.drawImage(kWideRibbonAt + kSealOnRibbon, design_.header);
    return;
  }
  const QRect area(kHeaderAt, kRibbonArea);
  if (design_.ribbon.isNull())
    DrawRibbon(painter, area);
  else
    painter.drawImage(kHeaderAt, design_.ribbon);
  const QString header = ui::WordText(words::MessageId::WelcomeHeader);
  painter.setFont(ui::FittedFont(ui::SerifRoleFont(kHeaderFontPixels, true), header, kHeaderTextWidth));
  const QRect textArea(area.left(), area.top() + kHeaderTextTop, area.width(), area.height() - 24);
  const QColor yellow(0xFF, 0xFF, 0x00);
  // Halving each channel of yellow gives (127, 127, 0); it is drawn one pixel right and down so
  // the yellow text lies over it.
  painter.setPen(QColor(yellow.red() / 2, yellow.green() / 2, yellow.blue() / 2));  // the shadow, drawn first
  painter.drawText(textArea.translated(1, 1), Qt::AlignHCenter | Qt::AlignVCenter, header);
  painter.setPen(yellow);
  painter.drawText(textArea, Qt::AlignHCenter | Qt::AlignVCenter, header);
}

// Where the key animation of the graphics library plays, the four suits take
// turns, while animated pictures are on.
void TFormPassword::BuildEmblem() {
  const bool purple = design_.look == WindowLook::kPurple;
  auto* suits = new ui::SuitAnimation(this, kEmblem,
                                      purple ? ui::SuitColours{kGold, QColor(0x70, 0x60, 0x30)}
                                             : ui::SuitColours{QColor(Qt::black), QColor(0xA0, 0xA0, 0xA0)},
                                      kEmblemPixels);
  // Without design_.animated the suits are made but never started.
  if (design_.animated) suits->Start();
}

}  // namespace brisknot::net
