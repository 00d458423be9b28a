#include "ui/button/font_substitution.h"

#include <QFontDatabase>

#include <array>
#include <mutex>

namespace brisknot::fonts {
namespace {

struct Substitute {
  const char* windowsFamily;
  QStringList drawingFamilies;  // the first is the one installed by our font packages
  QStringList debianFiles;      // loaded by path when fontconfig does not know the family
};

const QString kCjkFallback = QStringLiteral("WenQuanYi Micro Hei");

const std::array<Substitute, 6>& Substitutes() {
  static const std::array<Substitute, 6> table = {{
      {"Comic Sans MS",
       {"Comic Neue"},
       {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
        "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
        "/usr/share/fonts/opentype/comic-neue/ComicNeue-Italic.otf",
        "/usr/share/fonts/opentype/comic-neue/ComicNeue-BoldItalic.otf"}},
      {"Arial",
       {"Liberation Sans"},
       {"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-Italic.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSans-BoldItalic.ttf"}},
      {"Courier New",
       {"Liberation Mono"},
       {"/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationMono-Italic.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationMono-BoldItalic.ttf"}},
      {"Times New Roman",
       {"Liberation Serif"},
       {"/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSerif-Italic.ttf",
        "/usr/share/fonts/truetype/liberation/LiberationSerif-BoldItalic.ttf"}},
      // fontconfig lists the scalable Terminus as "Terminus (TTF)", the bitmap one as "Terminus".
      {"Fixedsys", {"Terminus (TTF)", "Terminus"}, {"/usr/share/fonts/truetype/terminus/TerminusTTF-4.46.0.ttf"}},
      {"WenQuanYi Micro Hei", {"WenQuanYi Micro Hei"}, {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"}},
  }};
  return table;
}

const Substitute* SubstituteFor(const QString& family) {
  for (const Substitute& substitute : Substitutes()) {
    if (family.compare(QLatin1String(substitute.windowsFamily), Qt::CaseInsensitive) == 0) return &substitute;
  }
  return nullptr;
}

bool AnyFamilyKnown(const QStringList& families) {
  for (const QString& family : families) {
    if (QFontDatabase::hasFamily(family)) return true;
  }
  return false;
}

}  // namespace

QStringList DrawingFamilies(const QString& storedFamily) {
  const Substitute* substitute = SubstituteFor(storedFamily.trimmed());
  QStringList families = substitute ? substitute->drawingFamilies : QStringList{storedFamily.trimmed()};
  if (!families.contains(kCjkFallback)) families.append(kCjkFallback);
  return families;
}

QFont DrawingFont(const QFont& stored) {
  EnsureSubstituteFontsLoaded();
  QFont font = stored;
  font.setFamilies(DrawingFamilies(stored.family()));
  return font;
}

void EnsureSubstituteFontsLoaded() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const Substitute& substitute : Substitutes()) {
      if (AnyFamilyKnown(substitute.drawingFamilies)) continue;
      for (const QString& file : substitute.debianFiles) QFontDatabase::addApplicationFont(file);
    }
  });
}

}  // namespace brisknot::fonts
