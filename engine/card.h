#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brisknot::engine {

// A card as the two Windows-1251 bytes every stored file and network message
// carries: the rank character, then the suit character.
struct CardCode {
  char rank = '#';
  char suit = '#';

  static constexpr CardCode Empty() { return {'#', '#'}; }
  static constexpr CardCode FaceDown() { return {'0', '0'}; }

  constexpr bool IsEmpty() const { return rank == '#' && suit == '#'; }
  std::string Bytes() const { return {rank, suit}; }
  friend constexpr bool operator==(CardCode, CardCode) = default;
};

// Rank and suit characters of the code page.
namespace chars {
inline constexpr char kAce = '\xD2';
inline constexpr char kTen = '1';
inline constexpr char kJack = '\xC2';
inline constexpr char kQueen = '\xC4';
inline constexpr char kKing = '\xCA';
inline constexpr char kHearts = '\xF7';
inline constexpr char kDiamonds = '\xE1';
inline constexpr char kClubs = '\xEA';
inline constexpr char kSpades = '\xEF';
}  // namespace chars

// The ordinal and point value stored for an empty slot.
inline constexpr std::uint8_t kNoRank = 99;

namespace detail {
inline constexpr std::array<char, 14> kRankChars = {0,   chars::kAce, '2', '3', '4',          '5',           '6',
                                                    '7', '8',         '9', chars::kTen, chars::kJack, chars::kQueen,
                                                    chars::kKing};
inline constexpr std::array<char, 4> kSuitChars = {chars::kHearts, chars::kDiamonds, chars::kClubs, chars::kSpades};

// Lookup tables by character: the analysis reads them for every card.
struct CharTables {
  std::array<std::uint8_t, 256> ordinal{};
  std::array<std::int8_t, 256> suit{};
};
constexpr CharTables BuildCharTables() {
  CharTables tables;
  tables.ordinal.fill(kNoRank);
  tables.suit.fill(-1);
  for (int i = 1; i <= 13; ++i) tables.ordinal[static_cast<unsigned char>(kRankChars[i])] = static_cast<std::uint8_t>(i);
  for (int i = 0; i < 4; ++i) tables.suit[static_cast<unsigned char>(kSuitChars[i])] = static_cast<std::int8_t>(i);
  return tables;
}
inline constexpr CharTables kCharTables = BuildCharTables();
}  // namespace detail

// Rank ordinal 1 (ace) .. 13 (king) of a rank character; kNoRank otherwise.
constexpr std::uint8_t RankOrdinal(char rankChar) {
  return detail::kCharTables.ordinal[static_cast<unsigned char>(rankChar)];
}
// Deadwood value of a rank ordinal: ace 1, two to nine their face, ten and court cards 10.
constexpr std::uint8_t PointsOfOrdinal(std::uint8_t ordinal) {
  return ordinal == kNoRank ? kNoRank : ordinal > 10 ? 10 : ordinal;
}
// Deadwood value of a rank character; kNoRank for anything else.
constexpr std::uint8_t PointValue(char rankChar) { return PointsOfOrdinal(RankOrdinal(rankChar)); }
// 0 hearts, 1 diamonds, 2 clubs, 3 spades; -1 for anything else.
constexpr int SuitIndex(char suitChar) { return detail::kCharTables.suit[static_cast<unsigned char>(suitChar)]; }

constexpr char RankChar(int ordinal) { return detail::kRankChars[ordinal]; }  // 1..13
constexpr char SuitChar(int suitIndex) { return detail::kSuitChars[suitIndex]; }  // 0..3
constexpr CardCode MakeCard(int ordinal, int suitIndex) { return {RankChar(ordinal), SuitChar(suitIndex)}; }

// Card numbers 1..52 as the shuffle deals them: twos first, aces last,
// hearts, diamonds, clubs, spades within each rank.
CardCode CardFromNumber(int number);

// ASCII notation for tools and tests: rank A 2-9 T J Q K, suit H D C S ("QH").
// Empty slots read "##".
std::string ToAscii(CardCode card);
std::optional<CardCode> FromAscii(std::string_view text);

}  // namespace brisknot::engine
