/*
 * Maps each style code of the deck table to a free SVG deck and turns the table into face jobs.
 * SourceDecks and StyleSources are function-local statics, built on first call and returned by
 * reference. FindSourceDeck and SourceKeyOfCode search them linearly and return the first match.
 * PlanFaceJobs walks decks 1 to kLastDeck and every rank group, dropping repeats. FaceJobsOf
 * filters that plan down to one SVG deck and, for BuiltInDeckKey, puts the built-in deck's
 * code-less jobs first.
 */
#include "artwork/cards/deck_catalog.h"

#include <algorithm>

#include "resources/names/deck_table.h"

namespace brisknot::cards_art {
namespace {

// Short aliases keep the table below to one row per deck.
constexpr auto kKde = DeckPackage::KdeCardData;
constexpr auto kGnome = DeckPackage::GnomeCardsData;

}  // namespace

// The keys here are what StyleSources and BuiltInDeckKey refer to; the catalog test checks that
// every referenced key is listed.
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

// Several codes may share one deck, as "USR" and "Rus" both use "atlasnye". Each code must appear
// only once, because SourceKeyOfCode stops at the first match; the catalog test checks this.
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

// The SVG deck that also draws deck 0, which has no style code of its own; FaceJobsOf compares
// keys against it.
std::string_view BuiltInDeckKey() { return "standard"; }

// Returns a copy of the entry, whose string_views point at the static table's string literals.
std::optional<SourceDeck> FindSourceDeck(std::string_view key) {
  const auto& decks = SourceDecks();
  const auto found = std::find_if(decks.begin(), decks.end(), [&](const SourceDeck& d) { return d.key == key; });
  if (found == decks.end()) return std::nullopt;
  return *found;
}

// Gives nothing for an unmapped code, including the empty code of the built-in deck's jobs.
std::optional<std::string_view> SourceKeyOfCode(std::string_view code) {
  const auto& sources = StyleSources();
  const auto found =
      std::find_if(sources.begin(), sources.end(), [&](const StyleSource& s) { return s.code == code; });
  if (found == sources.end()) return std::nullopt;
  return found->deckKey;
}

// Jobs are kept in order of first appearance. Decks sharing a code and library produce that job
// once. The same code in two libraries gives two jobs, because the container differs.
std::vector<FaceJob> PlanFaceJobs() {
  std::vector<FaceJob> jobs;
  for (int deck = 1; deck <= resources::kLastDeck; ++deck) {
    const resources::DeckEntry& entry = resources::DeckOf(deck);
    for (RankGroup group : resources::kRankGroups) {
      // The container is the library's file stem, which is the folder the pictures are written
      // into.
      const FaceJob job{entry.CodeOf(group), group, resources::LibraryStem(entry.library)};
      // Linear search with FaceJob's defaulted equality, which compares all three fields.
      if (std::find(jobs.begin(), jobs.end(), job) == jobs.end()) jobs.push_back(job);
    }
  }
  return jobs;
}

std::vector<FaceJob> FaceJobsOf(std::string_view deckKey) {
  std::vector<FaceJob> jobs;
  // The built-in deck has no style code, so its jobs carry an empty code and the kBuiltIn
  // container, and they come first.
  if (deckKey == BuiltInDeckKey())
    for (RankGroup group : resources::kRankGroups) jobs.push_back({"", group, kBuiltIn});
  // Recomputes the whole plan on every call. For "standard" this adds the "Lon" jobs after the
  // built-in ones, so one SVG load serves both.
  for (const FaceJob& job : PlanFaceJobs())
    if (SourceKeyOfCode(job.code) == deckKey) jobs.push_back(job);
  return jobs;
}

}  // namespace brisknot::cards_art
