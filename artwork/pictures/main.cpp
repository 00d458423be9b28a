// Draws every picture of the main window, the table and the menu that is not
// a card face, a card back or a table background, and writes them where the
// packing step collects them.
//
//   brisknot_pictures_generator --out ART_DIR [--sheet SHEET.png]

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <string>

#include "artwork/pictures/art_output.h"
#include "artwork/pictures/contact_sheet.h"
#include "artwork/pictures/fonts.h"
#include "artwork/pictures/picture_set.h"

int main(int argc, char** argv) {
  std::string outDir, sheetPath;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--out") == 0) outDir = argv[i + 1];
    else if (std::strcmp(argv[i], "--sheet") == 0) sheetPath = argv[i + 1];
  }
  if (outDir.empty()) {
    std::fprintf(stderr, "usage: %s --out ART_DIR [--sheet SHEET.png]\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);
  QElapsedTimer clock;
  clock.start();
  if (!brisknot::art::LoadGameFonts()) {
    std::fprintf(stderr, "a font file of the art pipeline is missing (see scripts/deps.sh)\n");
    return 1;
  }
  brisknot::art::ArtOutput out(outDir);
  if (!brisknot::art::MakeAllPictures(out)) {
    std::fprintf(stderr, "an input of the pictures generator is missing\n");
    return 1;
  }
  if (out.Failures() > 0) {
    std::fprintf(stderr, "%d picture(s) could not be written under %s\n", out.Failures(), outDir.c_str());
    return 1;
  }
  if (!sheetPath.empty() && !brisknot::art::ContactSheet(out.Written()).save(QString::fromStdString(sheetPath))) {
    std::fprintf(stderr, "cannot write %s\n", sheetPath.c_str());
    return 1;
  }
  std::printf("pictures: %zu resources in %lld ms\n", out.Written().size(),
              static_cast<long long>(clock.elapsed()));
  return 0;
}
