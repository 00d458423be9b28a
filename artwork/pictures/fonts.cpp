/*
 * Registers the game's font files with Qt's font database once per process and builds fonts that
 * name an ordered list of families, so a glyph missing from the first family is taken from a later
 * one. GameFont only names the families; it relies on LoadGameFonts having registered them before
 * any text is drawn.
 */
#include "artwork/pictures/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace brisknot::art {
namespace {

constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};

const QString kComic = "Comic Neue";
const QString kSans = "Liberation Sans";
const QString kMono = "Liberation Mono";
const QString kCjk = "WenQuanYi Micro Hei";

}  // namespace

bool LoadGameFonts() {
  // The static is initialised once, so the files are read on the first call only and later calls
  // return that first result. The call comes before `&& all`, so every file is still tried after
  // one fails.
  static const bool loaded = [] {
    bool all = true;
    for (const char* file : kFontFiles) all = QFontDatabase::addApplicationFont(file) >= 0 && all;
    return all;
  }();
  return loaded;
}

QFont GameFont(FontFace face, qreal pixelSize, bool bold) {
  QStringList families;
  switch (face) {
    case FontFace::Playful: families = {kComic, kSans, kCjk}; break;
    case FontFace::Sans: families = {kSans, kCjk}; break;
    case FontFace::Mono: families = {kMono, kCjk}; break;
  }
  QFont font;
  font.setFamilies(families);
  // The pixel size is rounded and kept at 1 or more: 0.4 gives 1, and 22.5 gives 23.
  font.setPixelSize(qMax(1, qRound(pixelSize)));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

}  // namespace brisknot::art
