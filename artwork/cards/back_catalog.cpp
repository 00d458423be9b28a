/*
 * Lists the design of every back in each back set. The position in the list decides the back
 * number (index + 1), so inserting a design renumbers every later back. Sets 0 and 3 to 7 use one
 * motif in seven weekday inks on ivory with gilt. Sets 1 and 2 use only SVG deck backs. Sets 8, 9
 * and the default set start with two deck backs and then add our own looks. Set 10 is ten scenes,
 * and set 11 is nine deck backs plus a trellis. Any number outside 0..11 gets the Russian set.
 */
#include "artwork/cards/back_catalog.h"

#include <array>

namespace brisknot::cards_art {
namespace {

const QColor kIvory(0xfb, 0xf8, 0xef);
const QColor kGilt(0xd4, 0xaf, 0x37);

// Monday to Sunday: crimson, royal blue, green, purple, teal, amber brown, midnight.
const std::array<QColor, 7> kWeekdayInks = {QColor(0x9e, 0x1b, 0x23), QColor(0x1c, 0x4e, 0x9a), QColor(0x1f, 0x6f, 0x43),
                                            QColor(0x5a, 0x2d, 0x82), QColor(0x0e, 0x6b, 0x73), QColor(0x8a, 0x4b, 0x12),
                                            QColor(0x1b, 0x1f, 0x3b)};

std::vector<BackDesign> Weekdays(BackMotif motif) {
  std::vector<BackDesign> designs;
  // The weekday index, Monday = 0, is also the motif variant, so each day's back differs in more
  // than its ink.
  for (int day = 0; day < 7; ++day) designs.push_back({"", {motif, kWeekdayInks[day], kIvory, kGilt, day}});
  return designs;
}

std::vector<BackDesign> DeckBacks(std::initializer_list<std::string_view> keys) {
  std::vector<BackDesign> designs;
  // A deck back carries a default look that is not used. The keys are string literals, so the
  // string_views stay valid after the function returns.
  for (std::string_view key : keys) designs.push_back({key, {}});
  return designs;
}

std::vector<BackDesign> Animals() {
  // Two deck backs followed by eight coats make ten designs. The coat's variant number picks its
  // pattern.
  std::vector<BackDesign> designs = DeckBacks({"penguins", "konqi-modern"});
  const BackLook coats[] = {
      {BackMotif::Skin, QColor(0x2a, 0x1a, 0x0c), QColor(0xd9, 0xa4, 0x41), kGilt, 0},  // leopard
      {BackMotif::Skin, QColor(0x16, 0x16, 0x16), QColor(0xf4, 0xf0, 0xe6), kGilt, 1},  // zebra
      {BackMotif::Skin, QColor(0x1a, 0x10, 0x08), QColor(0xe0, 0x7a, 0x1e), kGilt, 2},  // tiger
      {BackMotif::Skin, QColor(0xa0, 0x58, 0x2a), QColor(0xf2, 0xe2, 0xb8), kGilt, 3},  // giraffe
      {BackMotif::Skin, QColor(0x4a, 0x6a, 0x2a), QColor(0x2a, 0x22, 0x10), QColor(0xc8, 0xa0, 0x40), 4},  // snake
      {BackMotif::Skin, QColor(0x2a, 0x7a, 0xb8), QColor(0xe8, 0xf4, 0xff), kGilt, 5},  // fish
      {BackMotif::Skin, QColor(0x0e, 0x5a, 0x5a), kIvory, QColor(0xc8, 0xb0, 0x40), 6},  // peacock
      {BackMotif::Skin, QColor(0x3a, 0x20, 0x0c), kIvory, QColor(0xd8, 0x9a, 0x3a), 7},  // tortoise
  };
  for (const BackLook& look : coats) designs.push_back({"", look});
  return designs;
}

std::vector<BackDesign> Flowers() {
  // As with the animals: two deck backs, then eight flower looks with variants 0 to 7.
  std::vector<BackDesign> designs = DeckBacks({"dondorf-kde", "tarocco"});
  const BackLook blooms[] = {
      {BackMotif::Flowers, QColor(0x2f, 0x6b, 0x3a), QColor(0xff, 0xff, 0xff), QColor(0xf2, 0xc2, 0x30), 0},
      {BackMotif::Flowers, QColor(0x1f, 0x2a, 0x4a), kIvory, QColor(0xc0, 0x20, 0x3a), 1},
      {BackMotif::Flowers, QColor(0xd2, 0x34, 0x3a), kIvory, kGilt, 2},
      {BackMotif::Flowers, QColor(0x3a, 0x78, 0xc0), kIvory, kGilt, 3},
      {BackMotif::Flowers, QColor(0x1a, 0x23, 0x48), QColor(0xf8, 0xc8, 0xd8), QColor(0xe8, 0x8a, 0xa8), 4},
      {BackMotif::Flowers, QColor(0x30, 0x50, 0xb0), kIvory, kGilt, 5},
      {BackMotif::Flowers, QColor(0x5a, 0x1e, 0x2a), QColor(0xff, 0xff, 0xff), QColor(0xe0, 0x5a, 0x70), 6},
      {BackMotif::Flowers, QColor(0x4a, 0x2a, 0x6a), QColor(0xd8, 0xb8, 0xf0), QColor(0xf2, 0xd0, 0x40), 7},
  };
  for (const BackLook& look : blooms) designs.push_back({"", look});
  return designs;
}

std::vector<BackDesign> Places() {
  std::vector<BackDesign> designs;
  // All ten scenes share the same colours; only the variant picks the landscape.
  for (int scene = 0; scene < 10; ++scene) designs.push_back({"", {BackMotif::Scene, QColor(0x2a, 0x2a, 0x3a), kIvory, kGilt, scene}});
  return designs;
}

std::vector<BackDesign> Russian() {
  // Two deck backs and five folk paintings make seven designs.
  std::vector<BackDesign> designs = DeckBacks({"atlasnye", "slavic-costumes"});
  const BackLook paintings[] = {
      {BackMotif::Folk, QColor(0x1a, 0x3a, 0x9a), QColor(0xff, 0xff, 0xff), QColor(0x1a, 0x3a, 0x9a), 0},  // Gzhel
      {BackMotif::Folk, QColor(0x14, 0x10, 0x0e), kIvory, QColor(0xc0, 0x20, 0x1a), 1},  // Khokhloma
      {BackMotif::Folk, QColor(0x14, 0x10, 0x0e), kIvory, QColor(0xc0, 0x1a, 0x2a), 2},  // Zhostovo
      {BackMotif::Folk, QColor(0x14, 0x10, 0x0e), kIvory, QColor(0xb0, 0x20, 0x1a), 3},  // Palekh
      {BackMotif::Folk, QColor(0x14, 0x10, 0x0e), kIvory, QColor(0xb0, 0x1a, 0x24), 4},  // Pavlovo Posad
  };
  for (const BackLook& look : paintings) designs.push_back({"", look});
  return designs;
}

}  // namespace

std::vector<BackDesign> BackSetDesigns(int backSet) {
  switch (backSet) {
    case 0: return Weekdays(BackMotif::Lattice);
    case 1: return DeckBacks({"standard", "paris-kde", "bellot", "guyenne-classic", "ancient-french", "anglo", "lattmann"});
    case 2:
      return DeckBacks({"gnomangelo-bitmap", "anglo-modern", "neoclassical", "orell", "rheinland", "tigullio", "xskat-french"});
    case 3: return Weekdays(BackMotif::Carpet);
    case 4: return Weekdays(BackMotif::Crosses);
    case 5: return Weekdays(BackMotif::Chess);
    case 6: return Weekdays(BackMotif::Argyle);
    case 7: return Weekdays(BackMotif::Heraldic);
    case 8: return Animals();
    case 9: return Flowers();
    case 10: return Places();
    case 11: {
      std::vector<BackDesign> designs = DeckBacks({"ancient-egyptians", "jolly-royal", "nicu-ornamental", "nicu-white",
                                                   "oxygen", "oxygen-air", "oxygen-white", "plastic", "anglo-bitmap"});
      // A black and silver trellis of our own rounds off the mixed set.
      designs.push_back({"", {BackMotif::Lattice, QColor(0x1a, 0x1a, 0x1e), kIvory, QColor(0xc4, 0xc6, 0xd0), 2}});
      return designs;
    }
    // Set 12 is handled here, and so is any number not listed above.
    default: return Russian();
  }
}

}  // namespace brisknot::cards_art
