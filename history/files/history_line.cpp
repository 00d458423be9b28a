#include "history/files/history_line.h"

#include <algorithm>
#include <cstdio>

#include "club_files/rating/rating_text.h"

namespace brisknot::history {
namespace {

constexpr std::string_view kSeparatorStart = "$\xBE}";

std::string RightAligned(std::string text, std::size_t width) {
  if (text.size() > width) text.resize(width);
  return std::string(width - text.size(), ' ') + text;
}

std::string LeftAligned(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value % 100);
  return text;
}

// A control byte in a name would break the line apart.
std::string Printable(std::string name) {
  std::replace_if(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
  return name;
}

std::string Checked(std::string line) { return line + SumsText(SumsOf(line)); }

}  // namespace

LineSums SumsOf(std::string_view line) {
  LineSums sums{};
  const std::size_t end = std::min(line.size(), kCheckedLength);
  for (std::size_t i = 0; i < end; ++i) {
    const long long byte = static_cast<unsigned char>(line[i]);
    const std::size_t position = i + 1;
    sums[0] += byte;
    if (position % 2 == 0) sums[1] += byte;
    if (position % 3 == 0) sums[2] += byte;
  }
  return sums;
}

std::string SumsText(const LineSums& sums) {
  char text[24];
  std::snprintf(text, sizeof text, "%05lld%05lld%05lld", sums[0], sums[1], sums[2]);
  return text;
}

std::string RecordLine(const HistoryRecord& record) {
  const std::string date = TwoDigits(record.day) + "." + TwoDigits(record.month) + "." + std::to_string(record.year);
  std::string line = TwoDigits(record.hour) + ":" + TwoDigits(record.minute);
  line += RightAligned(date, 10);
  line += LeftAligned(Printable(record.names), 51);
  line += RightAligned(std::to_string(record.deals), 3);
  line += RightAligned(std::to_string(record.score), 10);
  line += RightAligned(club_files::RatingText(record.rating, 10), 10);
  line += static_cast<char>(record.type) + std::string(9, '#');
  return Checked(line);
}

std::string SeparatorLine() {
  std::string line(kSeparatorStart);
  line.resize(kCheckedLength, '#');
  return Checked(line);
}

bool IsSeparator(std::string_view line) { return line.substr(0, kSeparatorStart.size()) == kSeparatorStart; }

std::string TotalsLine(const LineSums& totals) {
  char text[48];
  std::snprintf(text, sizeof text, "%010lld%010lld%010lld", totals[0], totals[1], totals[2]);
  return text;
}

}  // namespace brisknot::history
