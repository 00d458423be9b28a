/*
 * Converts member records to and from their 59-character lines and gives the field access the
 * tables use. Formatting clamps every number into its columns and encodes the password. Parsing
 * reads each field back and gives nothing if any one of them fails. IsFreeSlot, LineRating,
 * CycleScoreField and ResetCycleScore work on the raw line, so insertion and the top ten can rank
 * lines without parsing them whole.
 */
#include "club_files/member_line.h"

#include "club_files/rating/club_rating.h"
#include "club_files/rating/rating_text.h"
#include "wire/protocol/real_number.h"
#include "club_files/club_lines.h"
#include "club_files/club_password.h"
#include "club_files/fixed_fields.h"

#include <algorithm>

namespace brisknot::club_files {
namespace {

constexpr std::size_t kNameWidth = 20;
constexpr std::size_t kRatingWidth = 10;
constexpr std::size_t kMatchCountWidth = 7;
constexpr std::size_t kCycleScoreWidth = 6;
// These are the largest values that fit 7 and 6 columns; -99999 is the lowest value that fits 6
// columns with its sign.
constexpr int kMostMatches = 9'999'999;
constexpr int kLowestCycleScore = -99'999;
constexpr int kHighestCycleScore = 999'999;

std::string_view NameField(std::string_view line) { return Columns(line, 1, 20); }
std::string_view RatingField(std::string_view line) { return Columns(line, 21, 30); }
std::string_view MatchCountField(std::string_view line) { return Columns(line, 31, 37); }
std::string_view PasswordField(std::string_view line) { return Columns(line, 45, 59); }

std::string WithoutTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  // An all-blank field has no non-blank character and gives an empty string.
  return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

std::string CycleScoreText(int score) {
  // For example, 1,234,567 is written "999999" and -123456 is written "-99999".
  return AlignRight(std::to_string(std::clamp(score, kLowestCycleScore, kHighestCycleScore)),
                    kCycleScoreWidth);
}

}  // namespace

std::string FormatMemberLine(const MemberRecord& record) {
  const double rating = std::clamp(record.rating, -kHighestClubRating, kHighestClubRating);
  std::string line = AlignLeft(record.name, kNameWidth);
  line += club_files::RatingText(rating, kRatingWidth);
  line += AlignRight(std::to_string(std::clamp(record.matchCount, 0, kMostMatches)), kMatchCountWidth);
  // Column 38 is the blank between the match count and the cycle score.
  line += ' ';
  line += CycleScoreText(record.cycleScore);
  line += EncodePassword(record.password);
  return line;
}

std::optional<MemberRecord> ParseMemberLine(std::string_view line) {
  // The length is checked first because IsFreeSlot and the column reads assume a full line.
  if (line.size() != kMemberLineLength || IsFreeSlot(line)) return std::nullopt;
  const std::optional<double> rating = protocol::ReadRealNumber(RatingField(line));
  const std::optional<int> matchCount = ReadPaddedInteger(MatchCountField(line));
  const std::optional<int> cycleScore = ReadPaddedInteger(CycleScoreField(line));
  const std::optional<std::string> password = DecodePassword(PasswordField(line));
  if (!rating || !matchCount || !cycleScore || !password) return std::nullopt;
  // Trailing blanks are dropped from the name and from the padded password, so a password that
  // ended in blanks comes back shorter.
  return MemberRecord{WithoutTrailingBlanks(NameField(line)), *rating, *matchCount, *cycleScore,
                      WithoutTrailingBlanks(*password)};
}

// Index 36 is column 37, so the caller must pass a line of at least 37 characters.
bool IsFreeSlot(std::string_view line) { return line[36] == '#'; }

double LineRating(std::string_view line) {
  // A free line's rating columns are all "#", so it counts as 0.
  return protocol::ReadRealNumber(RatingField(line)).value_or(0.0);
}

std::string_view CycleScoreField(std::string_view line) { return Columns(line, 39, 44); }

void ResetCycleScore(std::string& line) {
  // Index 38 is column 39, the start of the six score columns, which become "     0".
  line.replace(38, kCycleScoreWidth, CycleScoreText(0));
}

}  // namespace brisknot::club_files
