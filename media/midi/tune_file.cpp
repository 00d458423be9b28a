#include "media/midi/tune_file.h"

#include <QDir>

#include "platform/atomic_file.h"

namespace brisknot::midi {

std::filesystem::path TuneFilePath() { return std::filesystem::path(QDir::tempPath().toStdString()) / kTuneFileName; }

bool WriteTuneOnce(const std::filesystem::path& file, std::string_view midi) {
  std::error_code error;
  if (std::filesystem::is_regular_file(file, error)) return true;
  return platform::WriteFileAtomically(file, midi);
}

void RemoveTuneFile(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::remove(file, error);
}

}  // namespace brisknot::midi
