#include "history/files/history_file.h"

#include <cstdio>
#include <regex>

#include "history/files/history_line.h"

namespace brisknot::history {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find(kLineEnd);
    lines.push_back(bytes.substr(0, end));
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + kLineEnd.size());
  }
  return lines;
}

// A line of full length whose own sums match its text.
bool CarriesItsSums(std::string_view line) {
  return line.size() == kLineLength && line.substr(kCheckedLength) == SumsText(SumsOf(line));
}

void Add(LineSums& totals, const LineSums& sums) {
  for (std::size_t i = 0; i < totals.size(); ++i) totals[i] += sums[i];
}

}  // namespace

std::filesystem::path HistoryFilePath(const std::filesystem::path& folder, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "Brisknot_I%04d.hst", number);
  return folder / name;
}

std::optional<int> HistoryFileNumber(const std::filesystem::path& file) {
  static const std::regex pattern("Brisknot_I([0-9]{4})\\.hst");
  const std::string name = file.filename().string();
  std::smatch match;
  if (!std::regex_match(name, match, pattern)) return std::nullopt;
  const int number = std::stoi(match[1]);
  if (number < 1) return std::nullopt;
  return number;
}

std::optional<std::vector<std::string>> ReadHistoryRecords(std::string_view bytes) {
  const std::vector<std::string_view> lines = SplitLines(bytes);
  LineSums totals{};
  std::vector<std::string> records;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!CarriesItsSums(lines[i])) return std::nullopt;
    Add(totals, SumsOf(lines[i]));
    if (!IsSeparator(lines[i])) {
      records.emplace_back(lines[i]);
      continue;
    }
    // The totals close the file; nothing may follow them.
    const bool closed = i + 2 == lines.size() && lines[i + 1] == TotalsLine(totals);
    if (!closed) return std::nullopt;
    return records;
  }
  return std::nullopt;
}

std::string HistoryFileBytes(const std::vector<std::string>& records) {
  std::string bytes;
  LineSums totals{};
  for (const std::string& line : records) {
    bytes += line;
    bytes += kLineEnd;
    Add(totals, SumsOf(line));
  }
  const std::string separator = SeparatorLine();
  Add(totals, SumsOf(separator));
  bytes += separator;
  bytes += kLineEnd;
  bytes += TotalsLine(totals);
  bytes += kLineEnd;
  return bytes;
}

}  // namespace brisknot::history
