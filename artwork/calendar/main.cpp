// Draws the calendar library's pages and pictures and the digital clock's
// face and digits, and writes them where the packing step collects them.
//
//   brisknot_calendar_generator --out ART_DIR

#include <QGuiApplication>

#include <cstdio>
#include <string_view>

#include "artwork/calendar/calendar_art.h"
#include "artwork/calendar/clock_pictures.h"
#include "artwork/pictures/art_output.h"
#include "artwork/pictures/fonts.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::string_view(argv[1]) != "--out") {
    std::fprintf(stderr, "usage: %s --out ART_DIR\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);
  brisknot::art::ArtOutput out(argv[2]);
  if (!brisknot::art::LoadGameFonts() || !brisknot::art::MakeCalendarPictures(out) ||
      !brisknot::art::MakeClockPictures(out)) {
    std::fprintf(stderr, "the calendar pictures could not all be made under %s (see scripts/deps.sh)\n", argv[2]);
    return 1;
  }
  return 0;
}
