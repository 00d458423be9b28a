/*
 * Entry point of the table-background generator: RunGenerator checks the arguments, then runs
 * GenerateBackgrounds with them.
 */
#include "artwork/cards/background_generator.h"
#include "artwork/cards/command_line.h"

int main(int argc, char** argv) {
  return brisknot::cards_art::RunGenerator(argc, argv, "table backgrounds",
                                           brisknot::cards_art::GenerateBackgrounds);
}
