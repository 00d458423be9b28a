#include <gtest/gtest.h>

#include <random>

#include "settings/inifile/settings_reader.h"
#include "settings/inifile/settings_writer.h"
#include "settings_fixtures.h"

namespace brisknot::settings {
namespace {

using testing::DefaultFile;
using testing::kBuiltIn;
using testing::SampleFile;

class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  std::string Mutate(std::string file) {
    const int edits = Below(8) + 1;
    for (int i = 0; i < edits; ++i) Edit(file);
    return file;
  }

  std::string RandomBytes() {
    std::string bytes(static_cast<size_t>(Below(600)), '\0');
    for (char& byte : bytes) byte = static_cast<char>(Below(256));
    return bytes;
  }

 private:
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
  size_t At(const std::string& file) {
    return file.empty() ? 0 : static_cast<size_t>(Below(static_cast<int>(file.size())));
  }

  void Edit(std::string& file) {
    static constexpr char kTricky[] = {'\r', '\n', '#', '0', '1', '9', '-', '\xE8', '\0', '\x98', 'R', 'W'};
    switch (Below(5)) {
      case 0:  // overwrite a byte
        if (!file.empty())
          file[At(file)] = Below(2) ? kTricky[Below(sizeof kTricky)] : static_cast<char>(Below(256));
        break;
      case 1:  // insert a byte
        file.insert(At(file), 1, kTricky[Below(sizeof kTricky)]);
        break;
      case 2:  // drop a stretch
        file.erase(At(file), static_cast<size_t>(Below(12)));
        break;
      case 3:  // cut the file short
        file.resize(At(file));
        break;
      default:  // repeat a stretch
        file.insert(At(file), file.substr(At(file), static_cast<size_t>(Below(20))));
        break;
    }
  }

  std::mt19937 random_;
};

bool InRange(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

// Whatever the input, the reader gives settings the rest of the program can
// use as they are, and that survive a save.
void ExpectUsable(const SettingsReadResult& result, const std::string& input) {
  const Settings& s = result.settings;
  EXPECT_TRUE(InRange(s.language, 0, 9)) << ::testing::PrintToString(input);
  EXPECT_TRUE(InRange(s.cardFlightSpeed, 1, 6));
  EXPECT_TRUE(InRange(s.titleColour, 1, 7));
  EXPECT_TRUE(InRange(s.dialogHeaderStyle, 1, 3));
  EXPECT_TRUE(InRange(s.backDesign, 0, 12));
  EXPECT_TRUE(InRange(s.rulesVariant, 1, 3));
  EXPECT_TRUE(InRange(s.backgroundDesign, 1, 10));
  EXPECT_TRUE(InRange(s.backgroundColour, 0, 6));
  EXPECT_TRUE(InRange(s.decorativeFont.scalePercent, 1, 1000));
  EXPECT_LE(s.nick.size(), 12u * 3);  // at most 12 characters of up to three UTF-8 bytes
  EXPECT_TRUE(s.sex == 'M' || s.sex == 'W');
  EXPECT_EQ(s.country.size(), 5u);
  if (result.state != SettingsFileState::kStoppedEarly) {
    EXPECT_EQ(result.stoppedAtLine, 0u);
  }
  const std::optional<std::string> saved = FormatSettings(s);
  ASSERT_TRUE(saved.has_value()) << ::testing::PrintToString(input);
  const SettingsReadResult reread = ParseSettings(*saved, kBuiltIn);
  EXPECT_EQ(reread.state, SettingsFileState::kComplete);
  EXPECT_EQ(reread.settings, s) << ::testing::PrintToString(input);
}

TEST(SettingsFuzzTest, DamagedFilesNeverCrashTheReader) {
  Mutator mutator(20240611);
  const std::string seeds[] = {SampleFile(), DefaultFile()};
  int complete = 0;
  int stopped = 0;
  for (int round = 0; round < 4000; ++round) {
    const std::string input = round % 10 == 9 ? mutator.RandomBytes() : mutator.Mutate(seeds[round % 2]);
    const SettingsReadResult result = ParseSettings(input, kBuiltIn);
    complete += result.state == SettingsFileState::kComplete;
    stopped += result.state == SettingsFileState::kStoppedEarly;
    ExpectUsable(result, input);
    if (HasFailure()) break;
  }
  // The mutations reach every outcome, not just the short-file exit.
  EXPECT_GT(complete, 100);
  EXPECT_GT(stopped, 100);
}

}  // namespace
}  // namespace brisknot::settings
