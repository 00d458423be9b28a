#include "card.h"

namespace brisknot::engine {
namespace {

constexpr std::string_view kAsciiRanks = "A23456789TJQK";
constexpr std::string_view kAsciiSuits = "HDCS";

}  // namespace

CardCode CardFromNumber(int number) {
  const int group = (number - 1) / 4;  // 0 = twos .. 11 = kings, 12 = aces
  const int ordinal = group == 12 ? 1 : group + 2;
  return MakeCard(ordinal, (number - 1) % 4);
}

std::string ToAscii(CardCode card) {
  const std::uint8_t ordinal = RankOrdinal(card.rank);
  const int suit = SuitIndex(card.suit);
  if (ordinal == kNoRank || suit < 0) return card.IsEmpty() ? "##" : "??";
  return {kAsciiRanks[ordinal - 1], kAsciiSuits[suit]};
}

std::optional<CardCode> FromAscii(std::string_view text) {
  if (text == "##") return CardCode::Empty();
  if (text.size() != 2) return std::nullopt;
  const auto rank = kAsciiRanks.find(text[0]);
  const auto suit = kAsciiSuits.find(text[1]);
  if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
  return MakeCard(static_cast<int>(rank) + 1, static_cast<int>(suit));
}

}  // namespace brisknot::engine
