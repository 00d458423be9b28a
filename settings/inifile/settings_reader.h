#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "settings/inifile/settings.h"

namespace brisknot::settings {

enum class SettingsFileState {
  kMissing,       // the file could not be opened: every default stands
  kTooShort,      // fewer than 35 lines: the file is ignored, every default stands
  kStoppedEarly,  // a line failed its condition: it and every later value keep their defaults
  kComplete,      // every value was read; only now is the remote configuration fetched
};

struct SettingsReadResult {
  Settings settings;
  SettingsFileState state = SettingsFileState::kMissing;
  size_t stoppedAtLine = 0;  // the failing line when reading stopped early
};

// Reads the settings from the file's bytes. Never fails: whatever the bytes,
// the result holds valid settings, with defaults wherever the file does not
// give a usable value. `builtIn` gives the default service addresses.
SettingsReadResult ParseSettings(std::string_view bytes, const ServiceAddresses& builtIn);

// Reads the settings file, trying twice to open it.
SettingsReadResult ReadSettings(const std::filesystem::path& file, const ServiceAddresses& builtIn);

}  // namespace brisknot::settings
