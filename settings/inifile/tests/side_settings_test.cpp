#include "settings/inifile/side_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "settings/inifile/settings_layout.h"
#include "settings/inifile/settings_reader.h"
#include "settings/inifile/settings_writer.h"

namespace brisknot::settings {
namespace {

namespace fs = std::filesystem;

class SideSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("brisknot-side-" + std::to_string(std::random_device()()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(SideSettingsFile, CardFlightsOffAndTheLevelSurviveARestartWhileTheSettingsFileStaysAsBefore) {
  Settings chosen;
  chosen.cardFlights = false;
  chosen.computerLevel = ComputerLevel::kExpert;
  ASSERT_TRUE(WriteSettings(folder_ / kSettingsFileName, chosen));
  ASSERT_TRUE(WriteSideSettings(folder_ / kSideSettingsFileName, chosen));

  Settings read = ReadSettings(folder_ / kSettingsFileName, {}).settings;
  ReadSideSettings(folder_ / kSideSettingsFileName, read);

  EXPECT_FALSE(read.cardFlights);
  EXPECT_EQ(read.computerLevel, ComputerLevel::kExpert);
  // The fixed file is the same whatever the side file keeps.
  Settings flying = chosen;
  flying.cardFlights = true;
  flying.computerLevel = ComputerLevel::kBeginner;
  EXPECT_EQ(FormatSettings(chosen), FormatSettings(flying));
}

TEST(SideSettingsText, AnythingButAKnownLineLeavesTheDefault) {
  const std::pair<const char*, bool> cases[] = {
      {"", true},           {"FlyCards=0\n", false}, {"FlyCards=0\r\n", false}, {"FlyCards=1\n", true},
      {"FlyCards=2\n", true}, {"flycards=0\n", true},  {"Other=1\nFlyCards=0", false}, {"\xff\xfe", true},
  };
  for (const auto& [bytes, flights] : cases) {
    Settings settings;
    ParseSideSettings(bytes, settings);
    EXPECT_EQ(settings.cardFlights, flights) << bytes;
  }
}

TEST(SideSettingsText, TheLevelIsReadByItsNameAlone) {
  const std::pair<const char*, ComputerLevel> cases[] = {
      {"Level=expert\n", ComputerLevel::kExpert},      {"Level=beginner\r\n", ComputerLevel::kBeginner},
      {"Level=standard", ComputerLevel::kStandard},     {"Level=Expert\n", ComputerLevel::kStandard},
      {"Level=expert2\n", ComputerLevel::kStandard},   {"Level=2\n", ComputerLevel::kStandard},
      {"FlyCards=0\nLevel=expert", ComputerLevel::kExpert},
  };
  for (const auto& [bytes, level] : cases) {
    Settings settings;
    ParseSideSettings(bytes, settings);
    EXPECT_EQ(settings.computerLevel, level) << bytes;
  }
  Settings beginner;
  beginner.computerLevel = ComputerLevel::kBeginner;
  EXPECT_EQ(FormatSideSettings(beginner), "FlyCards=1\nLevel=beginner\n");
}

TEST_F(SideSettingsFile, AMissingFileLeavesTheDefault) {
  Settings settings;
  ReadSideSettings(folder_ / kSideSettingsFileName, settings);
  EXPECT_TRUE(settings.cardFlights);
  EXPECT_EQ(settings.computerLevel, ComputerLevel::kStandard);
}

}  // namespace
}  // namespace brisknot::settings
