#pragma once

// The history files "Brisknot_I0001.hst", "Brisknot_I0002.hst", ...: record
// lines, the separator and the totals, CR LF line ends.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisknot::history {

inline constexpr int kRecordsPerFile = 840;
inline constexpr int kLastFileNumber = 9999;

std::filesystem::path HistoryFilePath(const std::filesystem::path& folder, int number);
// The number in a history file's name, or nothing for any other name.
std::optional<int> HistoryFileNumber(const std::filesystem::path& file);

// The record lines of a file whose every line, separator and totals agree
// with their sums; nothing for a damaged or foreign file.
std::optional<std::vector<std::string>> ReadHistoryRecords(std::string_view bytes);

// The whole file for `records`: the records, the separator and the totals.
std::string HistoryFileBytes(const std::vector<std::string>& records);

}  // namespace brisknot::history
