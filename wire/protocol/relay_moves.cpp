/*
 * Reads and writes the relay's move payloads and its result payload. The three bare words are
 * matched exactly, and the three words with arguments by prefix plus an exact tail length.
 * WriteMove mirrors that layout. The result payload carries the first seat's points and their
 * negation, and reading insists the two cancel.
 */
#include "wire/protocol/relay_moves.h"

#include <cstdio>

#include "wire/protocol/integer_text.h"

namespace brisknot::protocol::relay {
namespace {

constexpr std::size_t kPointsWidth = 5;
constexpr long long kMaxPoints = 99999;

int Digit(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

// Drops the blanks of the right alignment. ParseInteger then refuses anything else, including
// trailing blanks.
std::optional<long long> RightAligned(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  return ParseInteger(field, -kMaxPoints, kMaxPoints);
}

}  // namespace

std::optional<Move> ReadMove(std::string_view payload) {
  // Requires the word plus exactly `tail` more characters, so "htake2" matches but "htake12" does
  // not.
  const auto with = [&](std::string_view word, std::size_t tail) {
    return payload.size() == word.size() + tail && payload.starts_with(word);
  };
  if (payload == kBegin) return Move{MoveWord::Begin};
  if (payload == kDealEnd) return Move{MoveWord::DealEnd};
  if (payload == kMatchEnd) return Move{MoveWord::MatchEnd};
  if (with(kTake, 1)) {
    const int source = Digit(payload.back());
    // "htake3" and "htakex" both give nothing.
    if (source != 1 && source != 2) return std::nullopt;
    return Move{MoveWord::Take, source};
  }
  if (with(kDiscard, 2)) {
    Move move{MoveWord::Discard};
    // The two card bytes are copied without any check.
    move.card[0] = payload[kDiscard.size()];
    move.card[1] = payload[kDiscard.size() + 1];
    return move;
  }
  if (with(kKnock, 2)) {
    const int tens = Digit(payload[kKnock.size()]);
    const int ones = Digit(payload[kKnock.size() + 1]);
    if (tens < 0 || ones < 0) return std::nullopt;
    Move move{MoveWord::Knock};
    // Any two digits are accepted: "hputsstol07" gives slot 7, and so does "hputsstol97" give 97.
    move.slot = tens * 10 + ones;
    return move;
  }
  return std::nullopt;
}

std::string WriteMove(const Move& move) {
  switch (move.word) {
    case MoveWord::Begin:
      return std::string(kBegin);
    case MoveWord::DealEnd:
      return std::string(kDealEnd);
    case MoveWord::MatchEnd:
      return std::string(kMatchEnd);
    case MoveWord::Take:
      return std::string(kTake) + static_cast<char>('0' + move.source);
    case MoveWord::Discard:
      return std::string(kDiscard) + move.card[0] + move.card[1];
    case MoveWord::Knock: {
      char digits[3];
      // "%02d" keeps two digits, so slot 7 becomes "07", matching the two-digit read.
      std::snprintf(digits, sizeof digits, "%02d", move.slot % 100);
      return std::string(kKnock) + digits;
    }
  }
  // Reached only for a value outside the listed words.
  return {};
}

std::string ResultPayload(long long first_seat_points) {
  char text[16];
  // For example, 25 gives "o   25  -25": eleven characters, within the 16-byte buffer.
  std::snprintf(text, sizeof text, "%c%5lld%5lld", kResult, first_seat_points, -first_seat_points);
  return text;
}

std::optional<long long> ReadResultPayload(std::string_view payload) {
  if (payload.size() != 1 + 2 * kPointsWidth || payload.front() != kResult) return std::nullopt;
  const auto first = RightAligned(payload.substr(1, kPointsWidth));
  const auto second = RightAligned(payload.substr(1 + kPointsWidth, kPointsWidth));
  // Both fields must parse and cancel, so "o   25  -25" reads as 25 and "o   25   25" reads as
  // nothing.
  if (!first || !second || *second != -*first) return std::nullopt;
  return first;
}

// Tables at or below 0 also get 1, and tables above 10 get 3.
int RulesOfTable(int table) {
  if (table <= 4) return 1;
  if (table <= 7) return 2;
  return 3;
}

}  // namespace brisknot::protocol::relay
