#pragma once

// The lines of a history file: a record per finished match, the separator and
// the totals line. Every line but the totals carries three sums over its
// first 99 characters, so a changed character shows.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace brisknot::history {

inline constexpr std::size_t kLineLength = 114;
inline constexpr std::size_t kCheckedLength = 99;  // the characters the sums cover
inline constexpr std::size_t kTotalsLength = 30;

// S1 all bytes, S2 the even positions, S3 the positions divisible by three
// (counted from 1), over the first 99 characters.
using LineSums = std::array<long long, 3>;
LineSums SumsOf(std::string_view line);

// The 15 characters the sums take at the end of a line: three five-digit numbers.
std::string SumsText(const LineSums& sums);

enum class GameType : char { kLocal = 'L', kNetwork = 'N', kAccount = 'A', kTournament = 'T' };

struct HistoryRecord {
  int hour = 0, minute = 0;
  int day = 1, month = 1, year = 2000;
  std::string names;  // Windows-1251; both players joined by "/" in a game of two people
  int deals = 0;
  int score = 0;
  double rating = 0;
  GameType type = GameType::kLocal;
};

// The 114-character line of a record, its sums included.
std::string RecordLine(const HistoryRecord& record);

// The line that closes the records; its second byte is 0xBE.
std::string SeparatorLine();
bool IsSeparator(std::string_view line);

// Three ten-digit sums of the sums of `lines`.
std::string TotalsLine(const LineSums& totals);

}  // namespace brisknot::history
