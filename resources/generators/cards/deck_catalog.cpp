#include "resources/generators/cards/deck_catalog.h"

#include <algorithm>

namespace brisknot::cards_art {
namespace {

constexpr auto kKde = DeckPackage::KdeCardData;
constexpr auto kGnome = DeckPackage::GnomeCardsData;

}  // namespace

const std::vector<SourceDeck>& SourceDecks() {
  // Only full 52-card French decks that Qt SVG draws correctly; "future",
  // "anglo_poker", "simplistic" and "tango_nuevo" render blank or broken and the
  // German and Swiss decks have other suits, so they are left out.
  static const std::vector<SourceDeck> decks = {
      {"ancient-egyptians", kKde, "svg-ancient-egyptians/Ancient_Egyptians.svgz"},
      {"dondorf-kde", kKde, "svg-dondorf/dondorf.svgz"},
      {"paris-kde", kKde, "svg-gm-paris/paris.svgz"},
      {"jolly-royal", kKde, "svg-jolly-royal/jolly-royal.svgz"},
      {"konqi-modern", kKde, "svg-konqi-modern/konqi.svgz"},
      {"nicu-ornamental", kKde, "svg-nicu-ornamental/ornamental.svgz"},
      {"nicu-white", kKde, "svg-nicu-white/white.svgz"},
      {"oxygen", kKde, "svg-oxygen/oxygen.svgz"},
      {"oxygen-air", kKde, "svg-oxygen-air/oxygen-air.svgz"},
      {"oxygen-white", kKde, "svg-oxygen-white/oxygen-white.svgz"},
      {"penguins", kKde, "svg-penguins/penguins.svgz"},
      {"standard", kKde, "svg-standard/standard.svgz"},
      {"tigullio-international", kKde, "svg-tigullio-international/tigullio-international.svgz"},
      {"xskat-french", kKde, "svg-xskat-french/french.svgz"},
      {"ancient-french", kGnome, "ancient_french.svgz"},
      {"anglo", kGnome, "anglo.svgz"},
      {"anglo-bitmap", kGnome, "anglo_bitmap.svgz"},
      {"anglo-modern", kGnome, "anglo_modern.svgz"},
      {"anglo-modern-4-color", kGnome, "anglo_modern_4_color.svgz"},
      {"atlasnye", kGnome, "atlasnye.svgz"},
      {"atlasnye-skat", kGnome, "atlasnye_skat.svgz"},
      {"bellot", kGnome, "bellot.svgz"},
      {"berlin", kGnome, "berlin.svgz"},
      {"dondorf-gnome", kGnome, "dondorf.svgz"},
      {"gnomangelo", kGnome, "gnomangelo.svgz"},
      {"gnomangelo-bitmap", kGnome, "gnomangelo_bitmap.svgz"},
      {"guyenne-classic", kGnome, "guyenne-classic.svgz"},
      {"lattmann", kGnome, "lattmann.svgz"},
      {"neoclassical", kGnome, "neoclassical.svgz"},
      {"neoclassical-4-color", kGnome, "neoclassical_4_color.svgz"},
      {"orell", kGnome, "orell.svgz"},
      {"ornamental-gnome", kGnome, "ornamental.svgz"},
      {"paris-gnome", kGnome, "paris.svgz"},
      {"plastic", kGnome, "plastic.svgz"},
      {"rheinland", kGnome, "rheinland.svgz"},
      {"slavic-costumes", kGnome, "slavic_costumes.svgz"},
      {"tango", kGnome, "tango.svgz"},
      {"tarocco", kGnome, "tarocco.svgz"},
      {"tigullio", kGnome, "tigullio.svgz"},
  };
  return decks;
}

const std::vector<DeckRow>& DeckTable() {
  constexpr auto A = kCardsA;
  constexpr auto B = kCardsB;
  constexpr auto C = kCardsC;
  static const std::vector<DeckRow> rows = {
      {1, A, {"Med", "Med", "Med"}},  {2, A, {"Mod", "Mod", "Mod"}},  {3, A, {"Anc", "Anc", "Anc"}},
      {4, A, {"Bar", "Bar", "Bar"}},  {5, A, {"Cel", "Cel", "Cel"}},  {6, A, {"Mod", "Cor", "Cor"}},
      {7, A, {"Mod", "Cro", "Mod"}},  {8, A, {"Eng", "Eng", "Eng"}},  {9, A, {"Fra", "Fra", "Fra"}},
      {10, A, {"Mod", "His", "Mod"}}, {11, A, {"Nat", "Nat", "Nat"}}, {12, A, {"Old", "Old", "Old"}},
      {13, A, {"Mod", "Par", "Mod"}}, {14, A, {"Roy", "Roy", "Roy"}}, {15, A, {"Sha", "Sha", "Sha"}},
      {16, A, {"Big", "Big", "Big"}}, {17, A, {"004", "004", "004"}}, {18, A, {"Lon", "Lon", "Lon"}},
      {19, A, {"Sea", "Cl2", "Sea"}}, {20, A, {"Sea", "Hea", "Sea"}}, {21, A, {"Sea", "Sea", "Sea"}},
      {22, A, {"Rhi", "Rhi", "Rhi"}}, {23, A, {"Me2", "Me2", "Me2"}}, {24, A, {"Doo", "Doo", "Doo"}},
      {25, A, {"Rhi", "Boy", "Boy"}}, {26, A, {"Epi", "Epi", "Epi"}}, {27, A, {"Big", "USR", "USR"}},
      {28, A, {"Pla", "Pla", "Pla"}}, {29, A, {"SkN", "SkN", "SkN"}}, {30, A, {"SkT", "SkT", "SkT"}},
      {31, A, {"SkF", "SkF", "SkF"}}, {32, B, {"Bel", "Bel", "Bel"}}, {33, B, {"Dia", "Dia", "Dia"}},
      {34, B, {"Kny", "Kny", "Kny"}}, {35, B, {"Pas", "Pas", "Pas"}}, {36, B, {"Rus", "Rus", "Rus"}},
      {37, B, {"Sla", "Sla", "Sla"}}, {38, B, {"May", "May", "May"}}, {39, B, {"Lub", "Lub", "Lub"}},
      {40, C, {"Fra", "Fra", "Fra"}}, {41, C, {"Mus", "Mus", "Mus"}}, {42, C, {"BS1", "BS1", "BS1"}},
      {43, C, {"BS2", "BS2", "BS2"}}, {44, C, {"BS3", "BS3", "BS3"}}, {45, C, {"Chi", "Chi", "Chi"}},
      {46, C, {"BIt", "BIt", "BIt"}}, {47, C, {"Cze", "Cze", "Cze"}},
  };
  return rows;
}

const std::vector<StyleSource>& StyleSources() {
  // Chosen by the deck's name where a free deck fits it; the Spanish, Czech and
  // a few themed names have no free counterpart and reuse a classic deck.
  static const std::vector<StyleSource> sources = {
      {"Med", "guyenne-classic"},   {"Mod", "anglo-modern"},          {"Anc", "ancient-egyptians"},
      {"Bar", "lattmann"},          {"Cel", "nicu-ornamental"},       {"Cor", "neoclassical"},
      {"Cro", "jolly-royal"},       {"Eng", "anglo"},                 {"Fra", "dondorf-kde"},
      {"His", "slavic-costumes"},   {"Nat", "orell"},                 {"Old", "tarocco"},
      {"Par", "penguins"},          {"Roy", "paris-kde"},             {"Sha", "anglo-bitmap"},
      {"Big", "gnomangelo"},        {"004", "gnomangelo-bitmap"},     {"Lon", "standard"},
      {"Sea", "oxygen-air"},        {"Cl2", "bellot"},                {"Hea", "oxygen-white"},
      {"Rhi", "rheinland"},         {"Me2", "ancient-french"},        {"Doo", "tango"},
      {"Boy", "nicu-white"},        {"Epi", "oxygen"},                {"USR", "atlasnye"},
      {"Pla", "plastic"},           {"SkN", "berlin"},                {"SkT", "atlasnye-skat"},
      {"SkF", "xskat-french"},      {"Bel", "tigullio-international"}, {"Dia", "paris-gnome"},
      {"Kny", "dondorf-gnome"},     {"Pas", "anglo-modern-4-color"},  {"Rus", "atlasnye"},
      {"Sla", "slavic-costumes"},   {"May", "neoclassical-4-color"},  {"Lub", "ornamental-gnome"},
      {"Mus", "bellot"},            {"BS1", "guyenne-classic"},       {"BS2", "lattmann"},
      {"BS3", "rheinland"},         {"Chi", "konqi-modern"},          {"BIt", "tigullio"},
      {"Cze", "berlin"},
  };
  return sources;
}

std::string_view BuiltInDeckKey() { return "standard"; }

std::optional<SourceDeck> FindSourceDeck(std::string_view key) {
  const auto& decks = SourceDecks();
  const auto found = std::find_if(decks.begin(), decks.end(), [&](const SourceDeck& d) { return d.key == key; });
  if (found == decks.end()) return std::nullopt;
  return *found;
}

std::optional<std::string_view> SourceKeyOfCode(std::string_view code) {
  const auto& sources = StyleSources();
  const auto found =
      std::find_if(sources.begin(), sources.end(), [&](const StyleSource& s) { return s.code == code; });
  if (found == sources.end()) return std::nullopt;
  return found->deckKey;
}

std::vector<FaceJob> PlanFaceJobs() {
  std::vector<FaceJob> jobs;
  for (const DeckRow& row : DeckTable()) {
    for (RankGroup group : {RankGroup::Pips, RankGroup::Courts, RankGroup::Ace}) {
      const FaceJob job{row.codes[static_cast<int>(group)], group, row.container};
      if (std::find(jobs.begin(), jobs.end(), job) == jobs.end()) jobs.push_back(job);
    }
  }
  return jobs;
}

}  // namespace brisknot::cards_art
