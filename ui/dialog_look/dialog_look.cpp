/*
 * Builds the dialogs' fonts and red dialog buttons. Both font roles go through one helper that
 * loads the substitute fonts and then turns a bold or plain Comic Sans MS font of the given pixel
 * size into a drawing font. FittedFont shrinks a font until a caption fits its room.
 */
#include "ui/dialog_look/dialog_look.h"

#include <QFontMetrics>

#include "settings/words/words.h"
#include "ui/text/word_text.h"
#include "ui/button/font_substitution.h"
#include "ui/button/qel_cards_button.h"

namespace brisknot::ui {

namespace {

// Both roles are set to Comic Sans MS in the game's settings, as on the table.
QFont RoleFont(int pixels, bool bold) {
  // Loaded before the font is built, because DrawingFont is asked for this family right
  // afterwards.
  fonts::EnsureSubstituteFontsLoaded();
  QFont font(QStringLiteral("Comic Sans MS"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return fonts::DrawingFont(font);
}

}  // namespace

QFont SerifRoleFont(int pixels, bool bold) { return RoleFont(pixels, bold); }
QFont DecorativeRoleFont(int pixels) { return RoleFont(pixels, true); }

// Steps down one pixel per pass and measures again each time, stopping at kSmallestPixels even if
// the text is still too wide. A font sized in points has pixelSize() -1, so the loop never runs
// and the font comes back unchanged.
QFont FittedFont(QFont font, const QString& text, int width) {
  while (font.pixelSize() > kSmallestPixels && QFontMetrics(font).horizontalAdvance(text) > width)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

button::TQelCardsButton* MakeDialogButton(QWidget* parent, const char* name, words::MessageId caption,
                                          const QRect& geometry, const QColor& captionColour, int pixels) {
  auto* button = new button::TQelCardsButton(WordText(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFont(DecorativeRoleFont(pixels));
  button->SetColorSB(button::TColorSB::DRed);
  button->SetFontColor(captionColour);
  button->SetLightFont(true);
  button->SetColorMouse(Qt::yellow);
  button->SetGrayDis(true);
  button->setGeometry(geometry);
  return button;
}

}  // namespace brisknot::ui
