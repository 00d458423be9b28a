/*
 * Builds the text, fonts and buttons the waiting dialog uses. Words are read as UTF-8. Fonts
 * chosen by family go through the substitute fonts before use. Every dialog button gets the same
 * decorative 20-pixel font and colours, and the caller chooses only its caption colour and place.
 */
#include "net/wait_dialog/dialog_look.h"

#include "settings/words/words.h"
#include "table/button/font_substitution.h"
#include "table/button/qel_cards_button.h"

namespace brisknot::net {

namespace {

QFont RoleFont(const char* family, int pixels, bool bold) {
  // Runs on each call, so a font is never built before the substitutes are loaded.
  fonts::EnsureSubstituteFontsLoaded();
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return fonts::DrawingFont(font);
}

}  // namespace

QString DialogText(words::MessageId id) {
  const std::string_view text = words::Word(id);
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QFont SerifRoleFont(int pixels, bool bold) { return RoleFont("Times New Roman", pixels, bold); }
QFont DecorativeRoleFont(int pixels) { return RoleFont("Comic Sans MS", pixels, true); }

button::TQelCardsButton* MakeDialogButton(QWidget* parent, const char* name, words::MessageId caption,
                                          const QRect& geometry, const QColor& captionColour) {
  // The parent owns the button through Qt's object tree. The caller gets a raw pointer and does
  // not delete it.
  auto* button = new button::TQelCardsButton(DialogText(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFont(DecorativeRoleFont(20));
  button->SetColorSB(button::TColorSB::DRed);
  button->SetFontColor(captionColour);
  button->SetLightFont(true);
  button->SetColorMouse(Qt::yellow);
  button->SetGrayDis(true);
  button->setGeometry(geometry);
  return button;
}

}  // namespace brisknot::net
