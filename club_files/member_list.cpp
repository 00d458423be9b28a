/*
 * Turns member and top-ten lines into the texts shown on the list buttons, and shortens a text to
 * fit a width. MemberRowOf takes the raw columns of a line and adds the position within the
 * current 20-match cycle and a six-wide rating. MemberRowText joins these for the cycle view or
 * the overall view. FitToWidth measures through the caller's TextWidth and cuts single characters
 * from positions 20 down to 5, inside the name, until the text is narrow enough.
 */
#include "club_files/member_list.h"

#include "club_files/rating/rating_text.h"
#include "wire/protocol/real_number.h"
#include "club_files/fixed_fields.h"

namespace brisknot::club_files {
namespace {

constexpr int kCycleLength = 20;
constexpr std::size_t kCyclePositionWidth = 3;
constexpr std::size_t kShortRatingWidth = 6;
constexpr std::size_t kLastCutPosition = 20;
constexpr std::size_t kFirstCutPosition = 5;
constexpr std::string_view kCutMark = "...";

std::string CyclePosition(std::string_view matchCountField) {
  const std::optional<int> count = ReadPaddedInteger(matchCountField);
  // An unreadable count, as on a free line, shows "###".
  if (!count) return std::string(kCyclePositionWidth, '#');
  // For example, 47 matches played give position 7, shown as "  7".
  return AlignRight(std::to_string(*count % kCycleLength), kCyclePositionWidth);
}

std::string ShortRating(std::string_view ratingField) {
  // A free line's rating columns end in "#", so it shows six "#" instead of a rating of 0.
  if (ratingField.back() == '#') return std::string(kShortRatingWidth, '#');
  return club_files::RatingText(protocol::ReadRealNumber(ratingField).value_or(0.0), kShortRatingWidth);
}

}  // namespace

// Index 32 is column 33, inside the match count, so the caller must pass a line of at least 33
// characters.
bool HoldsMember(std::string_view memberLine) { return memberLine[32] != '#'; }

MemberRow MemberRowOf(std::string_view memberLine) {
  return MemberRow{
      .name = std::string(Columns(memberLine, 1, 20)),
      .cyclePosition = CyclePosition(Columns(memberLine, 31, 37)),
      .matchCount = std::string(Columns(memberLine, 31, 37)),
      .cycleScore = std::string(Columns(memberLine, 39, 44)),
      .rating = ShortRating(Columns(memberLine, 21, 30)),
  };
}

std::string MemberRowText(const MemberRow& row, MemberListView view) {
  if (view == MemberListView::kCycle) {
    // The cycle view shows the name, cycle position and cycle score; the other view shows the
    // name, match count and rating.
    return row.name + "    " + row.cyclePosition + "    " + row.cycleScore;
  }
  return row.name + "  " + row.matchCount + "  " + row.rating;
}

std::array<std::string, kMemberSlots> MemberButtonTexts(const ClubLines& lines, MemberListView view) {
  std::array<std::string, kMemberSlots> texts;
  for (std::size_t slot = 0; slot < texts.size(); ++slot) {
    texts[slot] = MemberRowText(MemberRowOf(lines.members[slot]), view);
  }
  return texts;
}

std::array<std::string, 3> TopThreeTexts(const ClubLines& lines) {
  std::array<std::string, 3> texts;
  for (std::size_t place = 0; place < texts.size(); ++place) {
    const std::string& entry = lines.topTen[place];
    // These are the name columns 1 to 20 and the score columns 21 to 26 of the first three
    // entries.
    texts[place] = std::string(Columns(entry, 1, 20)) + "  " + std::string(Columns(entry, 21, 26));
  }
  return texts;
}

std::string FitToWidth(std::string text, int limit, const TextWidth& width) {
  // A text already narrower than `limit` is returned unchanged; the test is strictly less than.
  if (width(text) < limit) return text;
  bool lostContent = false;
  // Where the mark ends (1-based, exclusive); when even cutting down to
  // position 5 was not enough it goes at the very start.
  std::size_t markEnd = kFirstCutPosition - 1;
  for (std::size_t position = kLastCutPosition; position >= kFirstCutPosition; --position) {
    // A text shorter than 20 skips the positions it lacks.
    if (position > text.size()) continue;
    const char removed = text[position - 1];
    text.erase(position - 1, 1);
    // Cutting blanks or "#" filler loses nothing, so in that case no "..." mark is set.
    lostContent = lostContent || (removed != ' ' && removed != '#');
    if (width(text) < limit) {
      markEnd = position;
      break;
    }
  }
  // The mark covers the three characters just before markEnd. If the text fits after cutting
  // position 18, "..." sits at positions 15 to 17; with the default markEnd of 4, it covers
  // positions 1 to 3.
  if (lostContent) text.replace(markEnd - 1 - kCutMark.size(), kCutMark.size(), kCutMark);
  return text;
}

}  // namespace brisknot::club_files
