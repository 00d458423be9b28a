#include "settings/inifile/settings_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "settings/inifile/settings_writer.h"
#include "settings_fixtures.h"

namespace brisknot::settings {
namespace {

using testing::DefaultFile;
using testing::FileOf;
using testing::kBuiltIn;
using testing::LinesOf;
using testing::SampleFile;
using testing::SampleSettings;

// The sample file with some lines replaced (numbered from 1).
std::string SampleWith(std::initializer_list<std::pair<size_t, std::string>> replaced) {
  std::vector<std::string> lines = LinesOf(SampleFile());
  for (const auto& [number, text] : replaced) lines[number - 1] = text;
  return FileOf(lines);
}

TEST(SettingsReaderTest, ReadsEveryValueOfAFullFile) {
  const SettingsReadResult result = ParseSettings(SampleFile(), kBuiltIn);
  EXPECT_EQ(result.state, SettingsFileState::kComplete);
  EXPECT_EQ(result.settings, SampleSettings());
}

TEST(SettingsReaderTest, MissingFileGivesEveryDefault) {
  const SettingsReadResult result = ReadSettings("/nonexistent-folder/Brisknot.ini", kBuiltIn);
  EXPECT_EQ(result.state, SettingsFileState::kMissing);
  EXPECT_EQ(result.settings, DefaultSettings(kBuiltIn));
  // The world-top-ten fields too, and a first start still to be reported.
  EXPECT_EQ(result.settings.worldTopTenAddress, kBuiltIn.worldTopTen);
  EXPECT_EQ(result.settings.statisticsAddress, kBuiltIn.statistics);
  EXPECT_EQ(result.settings.nick, "Incognito");
  EXPECT_EQ(result.settings.country, "1-001");
  EXPECT_EQ(result.settings.city, "Moscow");
  EXPECT_FALSE(result.settings.uniqueStartReported);
  EXPECT_FALSE(result.settings.likeSent);
}

// What stands where the file should be but is none reads as no file at all,
// never as an abort or an endless read.
TEST(SettingsReaderTest, AFolderOrADeviceInPlaceOfTheFileGivesEveryDefault) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("brisknot-folder-" + std::to_string(::getpid()) + ".ini");
  std::filesystem::create_directory(folder);
  for (const std::filesystem::path& file : {folder, std::filesystem::path("/dev/urandom")}) {
    const SettingsReadResult result = ReadSettings(file, kBuiltIn);
    EXPECT_EQ(result.state, SettingsFileState::kMissing) << file;
    EXPECT_EQ(result.settings, DefaultSettings(kBuiltIn)) << file;
  }
  std::filesystem::remove(folder);
}

TEST(SettingsReaderTest, ReadsTheFileFromDisk) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("brisknot-read-" + std::to_string(::getpid()) + ".ini");
  { std::ofstream(file, std::ios::binary) << SampleFile(); }
  const SettingsReadResult result = ReadSettings(file, kBuiltIn);
  std::filesystem::remove(file);
  EXPECT_EQ(result.state, SettingsFileState::kComplete);
  EXPECT_EQ(result.settings, SampleSettings());
}

TEST(SettingsReaderTest, FileShorterThan35LinesIsIgnored) {
  std::vector<std::string> lines = LinesOf(SampleFile());
  lines.pop_back();
  std::string unterminated = FileOf(lines);
  unterminated.resize(unterminated.size() - 2);
  for (const std::string& file : {FileOf(lines), unterminated, std::string(), std::string("\r\n")}) {
    const SettingsReadResult result = ParseSettings(file, kBuiltIn);
    EXPECT_EQ(result.state, SettingsFileState::kTooShort);
    EXPECT_EQ(result.settings, DefaultSettings(kBuiltIn));
  }
}

TEST(SettingsReaderTest, LastLineWithoutLineEndAndOtherLineEndsStillRead) {
  std::string unterminated = SampleFile();
  unterminated.resize(unterminated.size() - 2);
  std::string unixFile = SampleFile();
  std::erase(unixFile, '\r');
  std::string crOnlyFile = SampleFile();
  std::erase(crOnlyFile, '\n');
  for (const std::string& file : {unterminated, unixFile, crOnlyFile}) {
    const SettingsReadResult result = ParseSettings(file, kBuiltIn);
    EXPECT_EQ(result.state, SettingsFileState::kComplete);
    EXPECT_EQ(result.settings, SampleSettings());
  }
}

// The sample's lines before `line`, then the default file's lines.
std::string SampleThenDefaultsFrom(size_t line) {
  std::vector<std::string> lines = LinesOf(SampleFile());
  const std::vector<std::string> defaults = LinesOf(DefaultFile());
  std::copy(defaults.begin() + static_cast<long>(line) - 1, defaults.end(),
            lines.begin() + static_cast<long>(line) - 1);
  return FileOf(lines);
}

TEST(SettingsReaderTest, ChainStopsAtTheFirstFailingLineKeepingDefaultsFromThere) {
  const struct {
    size_t line;
    std::string text;
  } cases[] = {
      {6, "07"}, {6, ""},  {10, "X"}, {12, "X"}, {13, ""},       {14, ""},
      {17, ""},  {18, ""}, {21, ""},  {22, ""},  {23, ""},       {24, ""},
      {28, ""},  {28, "1-0490"},      {28, "1-01"},
  };
  for (const auto& c : cases) {
    const SettingsReadResult result = ParseSettings(SampleWith({{c.line, c.text}}), kBuiltIn);
    const SettingsReadResult expected = ParseSettings(SampleThenDefaultsFrom(c.line), kBuiltIn);
    ASSERT_EQ(expected.state, SettingsFileState::kComplete);
    EXPECT_EQ(result.state, SettingsFileState::kStoppedEarly) << "line " << c.line << " \"" << c.text << '"';
    EXPECT_EQ(result.stoppedAtLine, c.line) << "line " << c.line << " \"" << c.text << '"';
    EXPECT_EQ(result.settings, expected.settings) << "line " << c.line << " \"" << c.text << '"';
  }
}

// Settings held without service addresses are written with those lines
// empty; reading them back keeps everything after, and the built-in addresses.
TEST(SettingsReaderTest, AFileWrittenWithoutServiceAddressesReadsBackWhole) {
  Settings held = SampleSettings();
  held.worldTopTenAddress.clear();
  held.statisticsAddress.clear();
  const std::optional<std::string> file = FormatSettings(held);
  ASSERT_TRUE(file);
  const SettingsReadResult result = ParseSettings(*file, kBuiltIn);
  Settings expected = SampleSettings();
  expected.worldTopTenAddress = kBuiltIn.worldTopTen;
  expected.statisticsAddress = kBuiltIn.statistics;
  EXPECT_EQ(result.state, SettingsFileState::kComplete);
  EXPECT_EQ(result.settings, expected);
}

TEST(SettingsReaderTest, ShortBackLineKeepsOnlyLanguageAndCardFaces) {
  const SettingsReadResult result = ParseSettings(SampleWith({{2, "1"}, {6, "07"}}), kBuiltIn);
  Settings expected = DefaultSettings(kBuiltIn);
  expected.language = 1;
  expected.cardFaceSet = 7;
  EXPECT_EQ(result.settings, expected);
}

TEST(SettingsReaderTest, OneCharacterSwitchLineSelectsRussianOnly) {
  std::vector<std::string> lines = LinesOf(DefaultFile());
  lines[1] = "1";
  Settings expected = DefaultSettings(kBuiltIn);
  expected.language = 1;
  EXPECT_EQ(ParseSettings(FileOf(lines), kBuiltIn).settings, expected);
}

TEST(SettingsReaderTest, ValuesThatAreNotAcceptedKeepTheirDefaultAndReadingGoesOn) {
  const Settings defaults = DefaultSettings(kBuiltIn);
  const struct {
    size_t line;
    std::string text;
    std::function<void(Settings&)> expect;  // applied to the sample's values
  } cases[] = {
      // An emptied port box must not cost the settings after it.
      {20, "", [&](Settings& s) { s.networkPort = defaults.networkPort; }},
      {19, "", [](Settings& s) { s.networkAddress = ""; }},
      // Nor an empty service address, nick, city or sex the ones after it.
      {26, "", [&](Settings& s) { s.worldTopTenAddress = defaults.worldTopTenAddress; }},
      {27, "", [&](Settings& s) { s.nick = defaults.nick; }},
      {29, "", [&](Settings& s) { s.city = defaults.city; }},
      {30, "", [&](Settings& s) { s.sex = defaults.sex; }},
      {31, "", [&](Settings& s) { s.statisticsAddress = defaults.statisticsAddress; }},
      {25, "", [](Settings&) {}},  // headers 25 and 32 are not looked at
      {32, "", [](Settings&) {}},
      {4, "x7", [](Settings& s) { s.cardFaceSet = 0; }},
      {6, "991", [](Settings& s) { s.backDesign = 0; }},
      {8, "", [](Settings& s) { s.rulesVariant = 1; }},
      {8, "4#####", [](Settings& s) { s.rulesVariant = 1; }},
      {14, "abc", [](Settings& s) { s.decorativeFont.scalePercent = 100; }},
      {15, "-5", [](Settings& s) { s.serifFont.scalePercent = 100; }},
      {16, "99999999999", [](Settings& s) { s.firstSpecialFont.scalePercent = 100; }},
      {22, "5",
       [](Settings& s) {
         s.backgroundDesign = 2;
         s.backgroundColour = 0;
       }},
      {22, "117",
       [](Settings& s) {
         s.backgroundDesign = 2;
         s.backgroundColour = 0;
       }},
      {27, "ABCDEFGHIJKLMNOP", [](Settings& s) { s.nick = "ABCDEFGHIJKL"; }},
      {29, "\xD1\xE0\xED\xEA\xF2-\xCF\xE5\xF2\xE5\xF0\xE1\xF3\xF0\xE3 \xF0\xE0\xE9\xEE\xED",
       [](Settings& s) { s.city = "Санкт-Петербург"; }},  // cut to 15 characters
      {28, "7-001", [](Settings& s) { s.country = "1-001"; }},
      {28, "1x001", [](Settings& s) { s.country = "1-001"; }},
      {28, "1-049", [](Settings& s) { s.country = "1-001"; }},
      {28, "1-048", [](Settings& s) { s.country = "1-048"; }},
      {28, "6-054", [](Settings& s) { s.country = "6-054"; }},
      {30, "F", [](Settings& s) { s.sex = 'M'; }},
      {30, "WW", [](Settings& s) { s.sex = 'M'; }},
      {33, "1", [](Settings& s) { s.saveGamesAsGif = false; }},
      {33, "\xE8\xE8", [](Settings& s) { s.saveGamesAsGif = false; }},
      {33, "\xEB", [](Settings& s) { s.saveGamesAsGif = false; }},
      {34, "3", [](Settings& s) { s.gifCaptureArea = GifCaptureArea::kMainWindow; }},
      {35, "-5", [](Settings& s) { s.gifFrameDelayMs = 1000; }},
  };
  for (const auto& c : cases) {
    const SettingsReadResult result = ParseSettings(SampleWith({{c.line, c.text}}), kBuiltIn);
    Settings expected = SampleSettings();
    c.expect(expected);
    EXPECT_EQ(result.state, SettingsFileState::kComplete) << "line " << c.line << " \"" << c.text << '"';
    EXPECT_EQ(result.settings, expected) << "line " << c.line << " \"" << c.text << '"';
  }
}

}  // namespace
}  // namespace brisknot::settings
