#include "settings/inifile/settings_writer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/atomic_file.h"
#include "platform/codepage.h"
#include "settings/inifile/settings_layout.h"
#include "settings/inifile/switch_line.h"

namespace brisknot::settings {
namespace {

constexpr int kWriteAttempts = 2;

std::string WithLeadingZero(int number, size_t width) {
  std::string text = std::to_string(number);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

std::string BackLine(const Settings& s) {
  return WithLeadingZero(s.backDesign, 2) + (s.sameBackAlways ? '1' : '0');
}

// Six characters; only the first, the rules variant, is used so far.
std::string GameSwitchLine(const Settings& s) {
  std::string line = "######";
  line[0] = s.rulesVariant == 2 || s.rulesVariant == 3 ? static_cast<char>('0' + s.rulesVariant) : '1';
  return line;
}

// The design number and the colour digit, "0"-padded to three characters.
std::string BackgroundLine(const Settings& s) {
  return WithLeadingZero(s.backgroundDesign, 2) + std::to_string(s.backgroundColour);
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

class LineSet {
 public:
  LineSet() {
    for (const HeaderLine& header : kHeaderLines) Set(header.line, std::string(header.text));
  }

  void Set(SettingsLine line, std::string bytes) { lines_[line - 1] = std::move(bytes); }

  void SetText(SettingsLine line, std::string_view utf8) {
    std::optional<std::string> bytes = platform::Utf8ToCp1251(utf8);
    if (!bytes) storable_ = false;
    Set(line, bytes.value_or(""));
  }

  std::optional<std::string> Joined() const {
    if (!storable_ || std::any_of(lines_.begin(), lines_.end(), HasLineBreak)) return std::nullopt;
    std::string file;
    for (const std::string& line : lines_) file.append(line).append(kLineEnd);
    return file;
  }

 private:
  std::array<std::string, kSettingsLineCount> lines_;
  bool storable_ = true;
};

}  // namespace

std::optional<std::string> FormatSettings(const Settings& s) {
  LineSet lines;
  lines.Set(kSwitchLine, FormatSwitchLine(s));
  lines.Set(kCardFaceLine, std::to_string(s.cardFaceSet));
  lines.Set(kBackLine, BackLine(s));
  lines.Set(kGameSwitchLine, GameSwitchLine(s));
  lines.SetText(kDecorativeFontLine, s.decorativeFont.name);
  lines.SetText(kSerifFontLine, s.serifFont.name);
  lines.SetText(kFirstSpecialFontLine, s.firstSpecialFont.name);
  lines.SetText(kSecondSpecialFontLine, s.secondSpecialFont.name);
  lines.Set(kDecorativeScaleLine, std::to_string(s.decorativeFont.scalePercent));
  lines.Set(kSerifScaleLine, std::to_string(s.serifFont.scalePercent));
  lines.Set(kFirstSpecialScaleLine, std::to_string(s.firstSpecialFont.scalePercent));
  lines.Set(kSecondSpecialScaleLine, std::to_string(s.secondSpecialFont.scalePercent));
  lines.SetText(kNetworkAddressLine, s.networkAddress);
  lines.SetText(kNetworkPortLine, s.networkPort);
  lines.Set(kBackgroundLine, BackgroundLine(s));
  lines.SetText(kPlayerNameLine, s.playerName);
  lines.Set(kWorldTopTenAddressLine, s.worldTopTenAddress);
  lines.SetText(kNickLine, s.nick);
  lines.SetText(kCountryLine, s.country);
  lines.SetText(kCityLine, s.city);
  lines.Set(kSexLine, s.sex == 'W' ? "W" : "M");
  lines.Set(kStatisticsAddressLine, s.statisticsAddress);
  lines.Set(kSaveGifLine, std::string(1, s.saveGamesAsGif ? kGifSavingOn : kGifSavingOff));
  lines.Set(kGifCaptureAreaLine, std::to_string(static_cast<int>(s.gifCaptureArea)));
  lines.Set(kGifFrameDelayLine, std::to_string(s.gifFrameDelayMs));
  return lines.Joined();
}

bool WriteSettings(const std::filesystem::path& file, const Settings& settings) {
  const std::optional<std::string> bytes = FormatSettings(settings);
  if (!bytes) return false;
  for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
    if (platform::WriteFileAtomically(file, *bytes)) return true;
  }
  return false;
}

}  // namespace brisknot::settings
