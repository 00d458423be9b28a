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

}  // namespace brisknot::fonts
