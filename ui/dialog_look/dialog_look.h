#pragma once

// What the game's dialogs share: their two font roles, fitting a text to its
// room and the red owner-drawn buttons of the plain look.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "settings/words/message_id.h"

class QWidget;

namespace brisknot::button {
class TQelCardsButton;
}

namespace brisknot::ui {

QFont SerifRoleFont(int pixels, bool bold = false);
QFont DecorativeRoleFont(int pixels);

// Long translations step the font down, never below this size.
inline constexpr int kSmallestPixels = 9;

// The font made smaller, a pixel at a time, until `text` is at most `width` wide.
QFont FittedFont(QFont font, const QString& text, int width);

// A red button with its caption in `captionColour` and yellow under the mouse,
// in the decorative role at `pixels`.
button::TQelCardsButton* MakeDialogButton(QWidget* parent, const char* name, words::MessageId caption,
                                          const QRect& geometry, const QColor& captionColour, int pixels = 20);

}  // namespace brisknot::ui
