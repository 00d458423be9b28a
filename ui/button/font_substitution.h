#pragma once

// The settings and the layouts name Windows fonts; on Linux we draw with the
// free fonts of the same design and metrics. Stored names stay as they are;
// only drawing substitutes.

#include <QFont>
#include <QString>
#include <QStringList>

namespace brisknot::fonts {

// The families to draw a stored family with, best first, ending in a CJK
// fallback so Chinese, Japanese and Korean captions never show boxes.
// Unknown families are kept and get the fallback too.
QStringList DrawingFamilies(const QString& storedFamily);

// The font with its families substituted; size, weight and style are kept.
QFont DrawingFont(const QFont& stored);

// Makes the substitute fonts known to Qt: where fontconfig does not list a
// family, its Debian font files are loaded by path. Cheap after the first call.
void EnsureSubstituteFontsLoaded();

// Draws `texts` in `font` once, off screen, and hands back the pages of the
// CJK fallback's file that this read. FreeType's light hinting measures a
// face the first time it draws a script, reading a hundred sample glyphs
// spread over the 5 MB file: called before a window first shows Chinese,
// Japanese or Korean text, those 3 MB leave memory at once, and the window
// then draws the glyphs from Qt's cache instead of reading the file again.
void PrepareCjkText(const QFont& font, const QStringList& texts);

}  // namespace brisknot::fonts
