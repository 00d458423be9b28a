/*
 * Entry point of the card-face generator, handing GenerateFaces to RunGenerator.
 */
#include "artwork/cards/command_line.h"
#include "artwork/cards/face_generator.h"

int main(int argc, char** argv) {
  return brisknot::cards_art::RunGenerator(argc, argv, "card faces", brisknot::cards_art::GenerateFaces);
}
