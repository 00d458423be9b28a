#pragma once

// The folder "History": where the next finished match goes and which files
// the history window lists.

#include <filesystem>
#include <string>
#include <vector>

#include "history/files/history_line.h"

namespace brisknot::history {

struct AppendOutcome {
  bool written = false;
  int fileNumber = 0;  // the file that holds the record
  // Damaged files renamed aside on the way; their bytes are kept as they were.
  std::vector<std::filesystem::path> setAside;
};

// Adds `record` to the last history file while it is sound and has room,
// otherwise starts the next number. A damaged last file is renamed to
// "<name>.damaged" (never overwritten) and the record goes into a new file
// after it. Creates the folder when missing. Nothing is lost when the
// writing fails: the older files stay as they were.
AppendOutcome AppendHistoryRecord(const std::filesystem::path& folder, const HistoryRecord& record);

struct HistoryFileEntry {
  int number = 0;
  std::filesystem::path path;
  std::filesystem::file_time_type changed;
  std::vector<std::string> records;  // Windows-1251 record lines
};

// Every sound history file in the folder by number; damaged ones and gaps
// are passed over.
std::vector<HistoryFileEntry> ListHistoryFiles(const std::filesystem::path& folder);

}  // namespace brisknot::history
