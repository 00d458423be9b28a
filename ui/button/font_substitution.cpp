/*
 * Maps Windows font family names to free lookalike families for drawing, and loads those fonts
 * from fixed file paths when the font database lacks them. A static table pairs each Windows name
 * with its drawing families and font files. DrawingFamilies and DrawingFont both consult that
 * table, and DrawingFont first makes sure the one-time loading has run. PrepareCjkText renders
 * texts off screen to fill the glyph cache. It then drops the memory pages that the CJK fallback
 * file's mapping brought in, finding them through the process's own memory map.
 */
#include "ui/button/font_substitution.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

namespace brisknot::fonts {
namespace {

// One table row. Its windowsFamily is matched case-insensitively against trimmed stored names.
struct Substitute {
  const char* windowsFamily;
  QStringList drawingFamilies;  // the first is the one installed by our font packages
  QStringList debianFiles;      // loaded by path when fontconfig does not know the family
};

const QString kCjkFallback = QStringLiteral("WenQuanYi Micro Hei");
const char* const kCjkFallbackFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Built once on the first call. The last row is the CJK fallback itself, so its file is also
// loaded by path when the family is unknown.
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
      {"WenQuanYi Micro Hei", {"WenQuanYi Micro Hei"}, {kCjkFallbackFile}},
  }};
  return table;
}

// Linear scan where the first match wins. A nullptr result means the family has no substitute and
// is drawn under its own name.
const Substitute* SubstituteFor(const QString& family) {
  for (const Substitute& substitute : Substitutes()) {
    if (family.compare(QLatin1String(substitute.windowsFamily), Qt::CaseInsensitive) == 0) return &substitute;
  }
  return nullptr;
}

// Returns true as soon as any listed family is known. In a two-family row, having just the second
// one installed is enough to skip loading the files.
bool AnyFamilyKnown(const QStringList& families) {
  for (const QString& family : families) {
    if (QFontDatabase::hasFamily(family)) return true;
  }
  return false;
}

// Unmaps the pages of every mapping of the file; FreeType maps font files
// read-only and private, so a later read maps them again from the page cache.
void ReleaseMappedPages(const std::string& file) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    // Each mapping line ends in the mapped file's path, so lines for other files or for anonymous
    // regions fail this suffix test.
    if (line.size() < file.size() || line.compare(line.size() - file.size(), file.size(), file) != 0) continue;
    std::istringstream fields(line);
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    char dash = 0;
    std::string permissions;
    // Reads the start and end addresses in hex, then the permission field; the offset and the
    // remaining fields are ignored.
    fields >> std::hex >> start >> dash >> end >> permissions;
    // Lines that fail to parse are skipped, and only read-only private mappings are released.
    if (!fields || permissions.rfind("r--p", 0) != 0) continue;
    // MADV_DONTNEED drops the range's pages. For a private mapping that was never written, a later
    // access reads them back from the file.
    madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
  }
}

}  // namespace

QStringList DrawingFamilies(const QString& storedFamily) {
  // Whitespace is trimmed before matching. For example, " arial " gives the Arial row's drawing
  // family followed by the fallback, while an unlisted family is kept as given and then gets the
  // fallback.
  const Substitute* substitute = SubstituteFor(storedFamily.trimmed());
  QStringList families = substitute ? substitute->drawingFamilies : QStringList{storedFamily.trimmed()};
  // This check stops the fallback from appearing twice when the stored family is the fallback
  // itself.
  if (!families.contains(kCjkFallback)) families.append(kCjkFallback);
  return families;
}

QFont DrawingFont(const QFont& stored) {
  // Loading comes first so that the substituted families already exist when the font is resolved.
  EnsureSubstituteFontsLoaded();
  QFont font = stored;
  // Qt tries the listed families in order for each character, so glyphs missing from the first
  // family can come from the CJK fallback.
  font.setFamilies(DrawingFamilies(stored.family()));
  return font;
}

void EnsureSubstituteFontsLoaded() {
  static std::once_flag once;
  // call_once runs the loading a single time, even if several callers arrive first together. A row
  // is skipped when any of its families is already known.
  std::call_once(once, [] {
    for (const Substitute& substitute : Substitutes()) {
      if (AnyFamilyKnown(substitute.drawingFamilies)) continue;
      // The return values are ignored, so a missing file simply leaves that family unavailable.
      for (const QString& file : substitute.debianFiles) QFontDatabase::addApplicationFont(file);
    }
  });
}

void PrepareCjkText(const QFont& font, const QStringList& texts) {
  const QFontMetrics metrics(font);
  QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
  for (const QString& text : texts) {
    // Each text gets a canvas sized from the font's metrics for one line. The pixels themselves
    // are never used; only the act of drawing matters.
    scratch = QImage(metrics.horizontalAdvance(text) + 1, metrics.height(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    painter.setFont(font);
    // Putting the baseline at the ascent keeps the whole line inside the image.
    painter.drawText(0, metrics.ascent(), text);
  }
  // Release happens once, after all texts are drawn, so the pages read for any of them go
  // together.
  ReleaseMappedPages(kCjkFallbackFile);
}

}  // namespace brisknot::fonts
