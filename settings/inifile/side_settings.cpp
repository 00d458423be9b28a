#include "settings/inifile/side_settings.h"

#include <iterator>

#include "platform/atomic_file.h"

namespace brisknot::settings {
namespace {

constexpr std::string_view kFlyCardsOn = "FlyCards=1";
constexpr std::string_view kFlyCardsOff = "FlyCards=0";
constexpr std::string_view kLevelKey = "Level=";
// By ComputerLevel.
constexpr std::string_view kLevelNames[] = {"beginner", "standard", "expert"};

}  // namespace

std::string FormatSideSettings(const Settings& settings) {
  std::string text(settings.cardFlights ? kFlyCardsOn : kFlyCardsOff);
  text += '\n';
  text += kLevelKey;
  text += kLevelNames[static_cast<int>(settings.computerLevel)];
  text += '\n';
  return text;
}

void ParseSideSettings(std::string_view bytes, Settings& settings) {
  while (!bytes.empty()) {
    const size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line == kFlyCardsOff) settings.cardFlights = false;
    if (line == kFlyCardsOn) settings.cardFlights = true;
    if (line.starts_with(kLevelKey)) {
      for (int level = 0; level < int(std::size(kLevelNames)); ++level) {
        if (line.substr(kLevelKey.size()) == kLevelNames[level]) settings.computerLevel = ComputerLevel(level);
      }
    }
  }
}

void ReadSideSettings(const std::filesystem::path& file, Settings& settings) {
  if (const auto bytes = platform::ReadWholeFile(file, 4096)) ParseSideSettings(*bytes, settings);
}

bool WriteSideSettings(const std::filesystem::path& file, const Settings& settings) {
  return platform::WriteFileAtomically(file, FormatSideSettings(settings));
}

}  // namespace brisknot::settings
