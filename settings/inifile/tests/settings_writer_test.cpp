#include "settings/inifile/settings_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/atomic_file.h"
#include "settings/inifile/settings_reader.h"
#include "settings_fixtures.h"

namespace brisknot::settings {
namespace {

namespace fs = std::filesystem;
using testing::DefaultFile;
using testing::kBuiltIn;
using testing::SampleFile;
using testing::SampleSettings;

class SettingsWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("brisknot-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  size_t FilesInFolder() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }

  fs::path folder_;
};

TEST_F(SettingsWriterTest, WritesTheFileLineForLine) {
  EXPECT_EQ(FormatSettings(DefaultSettings(kBuiltIn)), DefaultFile());
  EXPECT_EQ(FormatSettings(SampleSettings()), SampleFile());
}

TEST_F(SettingsWriterTest, WrittenSettingsReadBackEqual) {
  Settings settings = SampleSettings();
  settings.playerName = "Ёжик № 1";
  settings.windowSize = WindowSize::kFullScreen;
  settings.soundOn = false;
  settings.musicOn = true;
  settings.backgroundDesign = 1;
  settings.backgroundColour = 6;
  const fs::path file = folder_ / "Brisknot.ini";
  ASSERT_TRUE(WriteSettings(file, settings));
  const SettingsReadResult result = ReadSettings(file, kBuiltIn);
  EXPECT_EQ(result.state, SettingsFileState::kComplete);
  EXPECT_EQ(result.settings, settings);
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(SettingsWriterTest, FailedWriteKeepsTheOldFileWhole) {
  const fs::path file = folder_ / "Brisknot.ini";
  ASSERT_TRUE(WriteSettings(file, SampleSettings()));
  const std::string unstorable[] = {"中文", "Mr.X\r\n<# Cards>", "Mr.X\n", "\xFF"};
  for (const std::string& name : unstorable) {
    Settings settings = SampleSettings();
    settings.playerName = name;
    EXPECT_FALSE(FormatSettings(settings).has_value()) << name;
    EXPECT_FALSE(WriteSettings(file, settings)) << name;
    EXPECT_EQ(platform::ReadWholeFile(file), SampleFile()) << name;
  }
  Settings brokenAddress = SampleSettings();
  brokenAddress.statisticsAddress = "abc\rdef";
  EXPECT_FALSE(WriteSettings(file, brokenAddress));
  EXPECT_EQ(platform::ReadWholeFile(file), SampleFile());
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(SettingsWriterTest, UnwritableLocationReportsFailure) {
  EXPECT_FALSE(WriteSettings(folder_ / "missing" / "Brisknot.ini", SampleSettings()));
  EXPECT_EQ(FilesInFolder(), 0u);
}

}  // namespace
}  // namespace brisknot::settings
