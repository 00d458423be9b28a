#include "settings/inifile/settings_reader.h"

#include <charconv>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/codepage.h"
#include "settings/inifile/country_code.h"
#include "settings/inifile/settings_layout.h"
#include "settings/inifile/switch_line.h"

namespace brisknot::settings {
namespace {

using platform::Cp1251ToUtf8;

constexpr int kMaxFontScalePercent = 1000;
// A GIF frame delay is stored in hundredths of a second in 16 bits.
constexpr int kMaxGifFrameDelayMs = 655350;
constexpr int kOpenAttempts = 2;

// Lines end in CR LF as we write them; a lone LF or CR also ends a line, so a
// file edited on another system still reads. A last line without its line end
// still counts.
std::vector<std::string_view> FirstLines(std::string_view bytes, size_t count) {
  std::vector<std::string_view> lines;
  while (lines.size() < count && !bytes.empty()) {
    const size_t end = bytes.find_first_of("\r\n");
    lines.push_back(bytes.substr(0, end));
    if (end == std::string_view::npos) break;
    const bool crLf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
    bytes.remove_prefix(end + (crLf ? 2 : 1));
  }
  return lines;
}

// Sets `value` when `text` is all digits and names a number in the range; a
// value that is not a number keeps what it had.
template <typename Value>
void ReadNumber(std::string_view text, int lowest, int highest, Value& value) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return;
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || number < lowest || number > highest) return;
  value = static_cast<Value>(number);
}

// The steps of the reading chain. Each says whether reading goes on.

bool TakeBacks(std::string_view line, Settings& s) {
  if (line.size() < 3) return false;
  ReadNumber(line.substr(0, 2), 0, 12, s.backDesign);
  s.sameBackAlways = line[2] == '1';
  return true;
}

bool TakeRulesVariant(std::string_view line, Settings& s) {
  const char variant = line.empty() ? '1' : line[0];
  s.rulesVariant = variant == '2' || variant == '3' ? variant - '0' : 1;
  return true;
}

bool TakeFontName(std::string_view line, FontSetting& font) {
  if (line.size() <= 1) return false;
  font.name = Cp1251ToUtf8(line);
  return true;
}

bool TakeFontScale(std::string_view line, FontSetting& font) {
  if (line.empty()) return false;
  ReadNumber(line, 1, kMaxFontScalePercent, font.scalePercent);
  return true;
}

bool NotEmpty(std::string_view line, Settings&) { return !line.empty(); }

bool TakeText(std::string_view line, std::string& text) {
  if (line.empty()) return false;
  text = Cp1251ToUtf8(line);
  return true;
}

bool TakeTextUnlessEmpty(std::string_view line, std::string& text) {
  if (!line.empty()) text = Cp1251ToUtf8(line);
  return true;
}

// An enciphered address is kept byte for byte.
bool KeepUnlessEmpty(std::string_view line, std::string& address) {
  if (!line.empty()) address = line;
  return true;
}

bool TakeBackground(std::string_view line, Settings& s) {
  if (line.empty()) return false;
  if (line.size() >= 3) {
    ReadNumber(line.substr(0, 2), 1, 10, s.backgroundDesign);
    ReadNumber(line.substr(2, 1), 0, 6, s.backgroundColour);
  }
  return true;
}

bool TakeCountry(std::string_view line, Settings& s) {
  if (line.size() != 5) return false;
  if (IsValidCountryCode(line)) s.country = line;
  return true;
}

bool TakeSex(std::string_view line, Settings& s) {
  if (!line.empty()) s.sex = line == "W" ? 'W' : 'M';
  return true;
}

struct ChainStep {
  SettingsLine line;
  bool (*take)(std::string_view line, Settings& settings);
};

// From line 6 on, each line is taken only while every step before it went
// through; the first failing step leaves it and the rest at their defaults.
constexpr ChainStep kChain[] = {
    {kBackLine, TakeBacks},
    {kGameSwitchLine, TakeRulesVariant},
    {kDecorativeFontLine, [](std::string_view l, Settings& s) { return TakeFontName(l, s.decorativeFont); }},
    {kSerifFontLine, [](std::string_view l, Settings& s) { return TakeFontName(l, s.serifFont); }},
    {kFirstSpecialFontLine,
     [](std::string_view l, Settings& s) { return TakeFontName(l, s.firstSpecialFont); }},
    {kSecondSpecialFontLine,
     [](std::string_view l, Settings& s) { return TakeFontName(l, s.secondSpecialFont); }},
    {kDecorativeScaleLine,
     [](std::string_view l, Settings& s) { return TakeFontScale(l, s.decorativeFont); }},
    {kSerifScaleLine, [](std::string_view l, Settings& s) { return TakeFontScale(l, s.serifFont); }},
    {kFirstSpecialScaleLine,
     [](std::string_view l, Settings& s) { return TakeFontScale(l, s.firstSpecialFont); }},
    {kSecondSpecialScaleLine,
     [](std::string_view l, Settings& s) { return TakeFontScale(l, s.secondSpecialFont); }},
    {kNetworkHeaderLine, NotEmpty},
    {kNetworkAddressLine,
     [](std::string_view l, Settings& s) {
       s.networkAddress = Cp1251ToUtf8(l);
       return true;
     }},
    // An empty port keeps its default without losing the lines after it: an
    // emptied port box must not reset every later setting.
    {kNetworkPortLine,
     [](std::string_view l, Settings& s) {
       if (!l.empty()) s.networkPort = Cp1251ToUtf8(l);
       return true;
     }},
    {kBackgroundHeaderLine, NotEmpty},
    {kBackgroundLine, TakeBackground},
    {kPlayerHeaderLine, NotEmpty},
    {kPlayerNameLine, [](std::string_view l, Settings& s) { return TakeText(l, s.playerName); }},
    // From here on an empty line keeps its default and reading goes on, so an
    // address or a name left empty never costs the lines after it. Only a
    // country of the wrong length still stops the chain.
    {kWorldTopTenAddressLine, [](std::string_view l, Settings& s) { return KeepUnlessEmpty(l, s.worldTopTenAddress); }},
    {kNickLine,
     [](std::string_view l, Settings& s) { return TakeTextUnlessEmpty(l.substr(0, kMaxNickLength), s.nick); }},
    {kCountryLine, TakeCountry},
    {kCityLine,
     [](std::string_view l, Settings& s) { return TakeTextUnlessEmpty(l.substr(0, kMaxCityLength), s.city); }},
    {kSexLine, TakeSex},
    {kStatisticsAddressLine, [](std::string_view l, Settings& s) { return KeepUnlessEmpty(l, s.statisticsAddress); }},
    {kSaveGifLine,
     [](std::string_view l, Settings& s) {
       s.saveGamesAsGif = l == std::string_view(&kGifSavingOn, 1);
       return true;
     }},
    {kGifCaptureAreaLine,
     [](std::string_view l, Settings& s) {
       ReadNumber(l, 1, 2, s.gifCaptureArea);
       return true;
     }},
    {kGifFrameDelayLine,
     [](std::string_view l, Settings& s) {
       ReadNumber(l, 0, kMaxGifFrameDelayMs, s.gifFrameDelayMs);
       return true;
     }},
};

}  // namespace

SettingsReadResult ParseSettings(std::string_view bytes, const ServiceAddresses& builtIn) {
  SettingsReadResult result{DefaultSettings(builtIn), SettingsFileState::kTooShort};
  const std::vector<std::string_view> lines = FirstLines(bytes, kSettingsLineCount);
  if (lines.size() < kSettingsLineCount) return result;
  const auto line = [&lines](SettingsLine number) { return lines[number - 1]; };

  Settings& settings = result.settings;
  ReadSwitchLine(line(kSwitchLine), settings);
  ReadNumber(line(kCardFaceLine), 0, INT_MAX, settings.cardFaceSet);
  for (const ChainStep& step : kChain) {
    if (!step.take(line(step.line), settings)) {
      result.state = SettingsFileState::kStoppedEarly;
      result.stoppedAtLine = step.line;
      return result;
    }
  }
  result.state = SettingsFileState::kComplete;
  return result;
}

SettingsReadResult ReadSettings(const std::filesystem::path& file, const ServiceAddresses& builtIn) {
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    if (const std::optional<std::string> bytes = platform::ReadWholeFile(file)) {
      return ParseSettings(*bytes, builtIn);
    }
  }
  return {DefaultSettings(builtIn), SettingsFileState::kMissing};
}

}  // namespace brisknot::settings
