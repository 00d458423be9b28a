/*
 * Entry point of the card-back generator, handing GenerateBacks to RunGenerator.
 */
#include "artwork/cards/back_generator.h"
#include "artwork/cards/command_line.h"

int main(int argc, char** argv) {
  return brisknot::cards_art::RunGenerator(argc, argv, "card backs", brisknot::cards_art::GenerateBacks);
}
