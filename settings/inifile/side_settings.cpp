#include "settings/inifile/side_settings.h"

#include "platform/atomic_file.h"

namespace brisknot::settings {
namespace {

constexpr std::string_view kFlyCardsOn = "FlyCards=1";
constexpr std::string_view kFlyCardsOff = "FlyCards=0";

}  // namespace

std::string FormatSideSettings(const Settings& settings) {
  return std::string(settings.cardFlights ? kFlyCardsOn : kFlyCardsOff) + "\n";
}

void ParseSideSettings(std::string_view bytes, Settings& settings) {
  while (!bytes.empty()) {
    const size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line == kFlyCardsOff) settings.cardFlights = false;
    if (line == kFlyCardsOn) settings.cardFlights = true;
  }
}

void ReadSideSettings(const std::filesystem::path& file, Settings& settings) {
  if (const auto bytes = platform::ReadWholeFile(file, 4096)) ParseSideSettings(*bytes, settings);
}

bool WriteSideSettings(const std::filesystem::path& file, const Settings& settings) {
  return platform::WriteFileAtomically(file, FormatSideSettings(settings));
}

}  // namespace brisknot::settings
