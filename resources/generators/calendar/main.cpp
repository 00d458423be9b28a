// Draws the calendar library's pages and pictures and the digital clock's
// face and digits, and writes them where the packing step collects them.
//
//   brisknot_calendar_generator --out ART_DIR [--sheet SHEET.png]

#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <string>

#include "resources/generators/calendar/calendar_art.h"
#include "resources/generators/calendar/clock_pictures.h"
#include "resources/generators/pictures/art_output.h"
#include "resources/generators/pictures/contact_sheet.h"
#include "resources/generators/pictures/fonts.h"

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
  if (!brisknot::art::LoadGameFonts()) {
    std::fprintf(stderr, "a font file of the art pipeline is missing (see scripts/deps.sh)\n");
    return 1;
  }
  brisknot::art::ArtOutput out(outDir);
  if (!brisknot::art::MakeCalendarPictures(out) || !brisknot::art::MakeClockPictures(out)) {
    std::fprintf(stderr, "the calendar pictures could not all be made under %s\n", outDir.c_str());
    return 1;
  }
  if (!sheetPath.empty() && !brisknot::art::ContactSheet(out.Written()).save(QString::fromStdString(sheetPath))) {
    std::fprintf(stderr, "cannot write %s\n", sheetPath.c_str());
    return 1;
  }
  return 0;
}
