// Draws the radio's picture library, QelRadio02.
//   brisknot_radio_art --out ART_FOLDER
#include <QGuiApplication>

#include <cstdio>
#include <cstring>

#include "artwork/radio/radio_library.h"

// Takes exactly "--out FOLDER" and writes the radio library there; exits 2 on other arguments, 1
// if a save fails, 0 otherwise.
int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 3 || std::strcmp(argv[1], "--out") != 0) {
    std::fprintf(stderr, "usage: %s --out ART_FOLDER\n", argv[0]);
    return 2;
  }
  brisknot::art::ArtOutput out(argv[2]);
  return brisknot::art::MakeRadioLibrary(out) ? 0 : 1;
}
