/*
 * Holds the table of numbered add-on decks, each naming the card library it comes from and a style
 * code for each rank group. It turns a deck, suit, rank and size into a face picture name; the
 * built-in deck uses no code and has no table entry.
 */
#include "resources/names/deck_table.h"

#include <array>
#include <cassert>

namespace brisknot::resources {
namespace {

// Short aliases keep the table rows narrow.
constexpr AddOnLibrary A = AddOnLibrary::kCards06A;
constexpr AddOnLibrary B = AddOnLibrary::kCards06B;
constexpr AddOnLibrary C = AddOnLibrary::kCards06C;

// Decks 1 to 47 in order.
constexpr std::array<DeckEntry, kLastDeck> kDecks{{
    {A, {"Med", "Med", "Med"}}, {A, {"Mod", "Mod", "Mod"}}, {A, {"Anc", "Anc", "Anc"}}, {A, {"Bar", "Bar", "Bar"}},
    {A, {"Cel", "Cel", "Cel"}}, {A, {"Mod", "Cor", "Cor"}}, {A, {"Mod", "Cro", "Mod"}}, {A, {"Eng", "Eng", "Eng"}},
    {A, {"Fra", "Fra", "Fra"}}, {A, {"Mod", "His", "Mod"}}, {A, {"Nat", "Nat", "Nat"}}, {A, {"Old", "Old", "Old"}},
    {A, {"Mod", "Par", "Mod"}}, {A, {"Roy", "Roy", "Roy"}}, {A, {"Sha", "Sha", "Sha"}}, {A, {"Big", "Big", "Big"}},
    {A, {"004", "004", "004"}}, {A, {"Lon", "Lon", "Lon"}}, {A, {"Sea", "Cl2", "Sea"}}, {A, {"Sea", "Hea", "Sea"}},
    {A, {"Sea", "Sea", "Sea"}}, {A, {"Rhi", "Rhi", "Rhi"}}, {A, {"Me2", "Me2", "Me2"}}, {A, {"Doo", "Doo", "Doo"}},
    {A, {"Rhi", "Boy", "Boy"}}, {A, {"Epi", "Epi", "Epi"}}, {A, {"Big", "USR", "USR"}}, {A, {"Pla", "Pla", "Pla"}},
    {A, {"SkN", "SkN", "SkN"}}, {A, {"SkT", "SkT", "SkT"}}, {A, {"SkF", "SkF", "SkF"}},
    {B, {"Bel", "Bel", "Bel"}}, {B, {"Dia", "Dia", "Dia"}}, {B, {"Kny", "Kny", "Kny"}}, {B, {"Pas", "Pas", "Pas"}},
    {B, {"Rus", "Rus", "Rus"}}, {B, {"Sla", "Sla", "Sla"}}, {B, {"May", "May", "May"}}, {B, {"Lub", "Lub", "Lub"}},
    // Deck 40 shows deck 9's code, but from the third library.
    {C, {"Fra", "Fra", "Fra"}}, {C, {"Mus", "Mus", "Mus"}}, {C, {"BS1", "BS1", "BS1"}}, {C, {"BS2", "BS2", "BS2"}},
    {C, {"BS3", "BS3", "BS3"}}, {C, {"Chi", "Chi", "Chi"}}, {C, {"BIt", "BIt", "BIt"}}, {C, {"Cze", "Cze", "Cze"}},
}};

}  // namespace

// Unlike DeckOf, this accepts the built-in deck.
bool IsValidDeck(int deck) { return deck >= kBuiltInDeck && deck <= kLastDeck; }

const DeckEntry& DeckOf(int deck) {
  assert(deck > kBuiltInDeck && deck <= kLastDeck);
  return kDecks[deck - 1];
}

std::string DeckFaceName(int deck, int suit, int rank, PictureSize size) {
  // Checking for the built-in deck first keeps it away from DeckOf. For example, deck 46 has BIt
  // for every group, so suit 2, rank 11, wide gives Kr4KBItB.
  const std::string_view code = deck == kBuiltInDeck ? std::string_view() : DeckOf(deck).CodeOf(GroupOfRank(rank));
  return FaceName(suit, rank, code, size);
}

}  // namespace brisknot::resources
