#include "resources/runtime/resource_names.h"

#include "resources/runtime/deck_table.h"

namespace brisknot::resources {
namespace {

constexpr std::array<std::string_view, kSuitCount> kSuitCodes{"Ch", "Bu", "Kr", "Pi"};
constexpr std::array<std::string_view, kRankCount> kRankCodes{"02", "03", "04", "05", "06", "07", "08",
                                                              "09", "10", "2J", "3Q", "4K", "5A"};

QString Latin(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

std::string_view StyleCode(const DeckEntry& entry, Rank rank) {
  if (rank == Rank::kAce) return entry.aces;
  if (rank >= Rank::kJack) return entry.courts;
  return entry.numbers;
}

}  // namespace

QString FaceSuffix(PictureSet set) { return set == PictureSet::kSmall ? QString() : QStringLiteral("B"); }

QString BackSuffix(PictureSet set, CardShape shape) {
  if (set == PictureSet::kSmall) return {};
  return shape == CardShape::kWide ? QStringLiteral("B") : QStringLiteral("U");
}

QString CardStem(Suit suit, Rank rank) { return Latin(kSuitCodes[int(suit)]) + Latin(kRankCodes[int(rank)]); }

QString FaceName(int deck, Suit suit, Rank rank, PictureSet set) {
  const QString code = deck == kBuiltInDeck ? QString() : Latin(StyleCode(DeckOf(deck), rank));
  return CardStem(suit, rank) + code + FaceSuffix(set);
}

QString VoiceClipName(Suit suit, Rank rank, std::string_view voiceSuffix) {
  return CardStem(suit, rank) + QStringLiteral("Voice") + Latin(voiceSuffix);
}

}  // namespace brisknot::resources
