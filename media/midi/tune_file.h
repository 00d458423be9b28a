#pragma once

#include <filesystem>
#include <string_view>

namespace brisknot::midi {

// The menu tune's file in the system's temporary folder: written once and
// played from there; saving the settings removes it.
inline constexpr const char* kTuneFileName = "temp90_25.mid";

std::filesystem::path TuneFilePath();

// Writes the tune when the file is not there yet (whole or not at all);
// false when it can be neither found nor written.
bool WriteTuneOnce(const std::filesystem::path& file, std::string_view midi);

void RemoveTuneFile(const std::filesystem::path& file);

}  // namespace brisknot::midi
