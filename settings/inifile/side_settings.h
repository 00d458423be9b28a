#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "settings/inifile/settings.h"

namespace brisknot::settings {

// The settings file's 35 lines are fixed, and other games of the family read
// the same layout; what the game keeps beyond them lives in a small file
// beside it, one "name=value" line each. A missing or damaged file, or a
// line we do not know, leaves the defaults.
inline constexpr std::string_view kSideSettingsFileName = "Brisknot.more";

std::string FormatSideSettings(const Settings& settings);
void ParseSideSettings(std::string_view bytes, Settings& settings);

// Reads the file into `settings`; missing is as good as empty.
void ReadSideSettings(const std::filesystem::path& file, Settings& settings);
// Replaces the file whole; false when it could not be written.
bool WriteSideSettings(const std::filesystem::path& file, const Settings& settings);

}  // namespace brisknot::settings
