#pragma once

// The fonts every picture is lettered in, loaded from the Debian font files by
// path so the output never depends on what fontconfig would pick.

#include <QFont>
#include <QString>

namespace brisknot::art {

enum class FontFace {
  Playful,  // Comic Neue: the game's decorative lettering ("Comic Sans MS")
  Sans,     // Liberation Sans: titles and numbers ("Arial")
  Mono,     // Liberation Mono ("Courier New")
};

// Loads the font files once; returns false when one of them is missing.
bool LoadGameFonts();

// A bold (or regular) font of the face at a pixel size, with WenQuanYi Micro
// Hei behind it for Chinese, Japanese and Korean, and Liberation Sans behind
// Comic Neue for Cyrillic.
QFont GameFont(FontFace face, qreal pixelSize, bool bold = true);

}  // namespace brisknot::art
