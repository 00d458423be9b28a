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

TEST_F(SideSettingsFile, CardFlightsOffSurviveARestartWhileTheSettingsFileStaysAsBefore) {
  Settings chosen;
  chosen.cardFlights = false;
  ASSERT_TRUE(WriteSettings(folder_ / kSettingsFileName, chosen));
  ASSERT_TRUE(WriteSideSettings(folder_ / kSideSettingsFileName, chosen));

  Settings read = ReadSettings(folder_ / kSettingsFileName, {}).settings;
  ReadSideSettings(folder_ / kSideSettingsFileName, read);

  EXPECT_FALSE(read.cardFlights);
  // The fixed file is the same whatever the side file keeps.
  Settings flying = chosen;
  flying.cardFlights = true;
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

TEST_F(SideSettingsFile, AMissingFileLeavesTheDefault) {
  Settings settings;
  ReadSideSettings(folder_ / kSideSettingsFileName, settings);
  EXPECT_TRUE(settings.cardFlights);
}

}  // namespace
}  // namespace brisknot::settings
