#include "history/files/history_folder.h"

#include <algorithm>
#include <set>
#include <optional>
#include <system_error>

#include "history/files/history_file.h"
#include "platform/atomic_file.h"

namespace brisknot::history {
namespace {

// Every history file name in the folder by number, sound or not, including
// those set aside as damaged: their numbers are never taken again.
std::set<int> NumbersInUse(const std::filesystem::path& folder) {
  std::set<int> numbers;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    std::filesystem::path name = item.path().filename();
    while (name.has_extension() && name.extension() != ".hst") name = name.stem();
    if (const auto number = HistoryFileNumber(name)) numbers.insert(*number);
  }
  return numbers;
}

std::optional<std::vector<std::string>> SoundRecords(const std::filesystem::path& file) {
  const auto bytes = platform::ReadWholeFile(file);
  if (!bytes) return std::nullopt;
  return ReadHistoryRecords(*bytes);
}

bool SetAside(const std::filesystem::path& file, std::vector<std::filesystem::path>& setAside) {
  for (int attempt = 1;; ++attempt) {
    std::filesystem::path aside = file;
    aside += attempt == 1 ? ".damaged" : ".damaged" + std::to_string(attempt);
    std::error_code error;
    if (std::filesystem::exists(aside, error)) continue;
    std::filesystem::rename(file, aside, error);
    if (error) return false;
    setAside.push_back(aside);
    return true;
  }
}

}  // namespace

AppendOutcome AppendHistoryRecord(const std::filesystem::path& folder, const HistoryRecord& record) {
  AppendOutcome outcome;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const auto numbers = NumbersInUse(folder);
  int number = 1;
  std::vector<std::string> records;
  if (!numbers.empty()) {
    const int last = *numbers.rbegin();
    const std::filesystem::path path = HistoryFilePath(folder, last);
    const bool isHistoryFile = std::filesystem::exists(path, error);
    const auto sound = isHistoryFile ? SoundRecords(path) : std::nullopt;
    if (sound && static_cast<int>(sound->size()) < kRecordsPerFile) {
      number = last;
      records = *sound;
    } else {
      if (isHistoryFile && !sound && !SetAside(path, outcome.setAside)) return outcome;
      number = last + 1;
    }
  }
  if (number > kLastFileNumber) return outcome;
  records.push_back(RecordLine(record));
  outcome.written = platform::WriteFileAtomically(HistoryFilePath(folder, number), HistoryFileBytes(records));
  if (outcome.written) outcome.fileNumber = number;
  return outcome;
}

std::vector<HistoryFileEntry> ListHistoryFiles(const std::filesystem::path& folder) {
  std::vector<HistoryFileEntry> entries;
  for (const int number : NumbersInUse(folder)) {
    const std::filesystem::path path = HistoryFilePath(folder, number);
    auto records = SoundRecords(path);
    if (!records) continue;
    std::error_code error;
    entries.push_back({number, path, std::filesystem::last_write_time(path, error), std::move(*records)});
  }
  return entries;
}

}  // namespace brisknot::history
