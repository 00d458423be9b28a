// Prints sample hands in the engine tool's ASCII notation:
//   bench-print-hands random|meldrich COUNT [SEED]

#include <cstdlib>
#include <iostream>
#include <string_view>

#include "engine/hand_samples.h"

int main(int argc, char** argv) {
  using namespace brisknot;
  if (argc < 3) {
    std::cerr << "usage: bench-print-hands random|meldrich COUNT [SEED]\n";
    return 2;
  }
  const auto kind = std::string_view(argv[1]) == "meldrich" ? engine::samples::HandKind::MeldRich : engine::samples::HandKind::Random;
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 1;
  for (const engine::Hand& hand : engine::samples::SampleHands(kind, std::atoi(argv[2]), seed)) {
    for (int slot = 1; slot <= engine::kHandSlots; ++slot) {
      std::cout << engine::ToAscii(hand.slot(slot).code) << (slot < engine::kHandSlots ? ' ' : '\n');
    }
  }
}
