#include "media/radio/radio.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <fstream>

#include "media/tests/recording_streams.h"
#include "platform/atomic_file.h"

namespace brisknot::radio {
namespace {

namespace fs = std::filesystem;
using media::testing::RecordingStreams;

constexpr const char* kList =
    "# the club's list\r\n"
    "RUS#BRK0001#Lounge#Russian Federation#http://club/lounge#RRADIO_LOGO_BRK0001\r\n"
    "RUS#BRK0002#Night#Russian Federation#http://club/night#RRADIO_LOGO_BRK0002\r\n"
    "UK0#UKS0001#London#United Kingdom#http://uk/london#RRADIO_LOGO_UKS0001\r\n";

class RadioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    Write(kDiskListFile, kList);
  }
  void TearDown() override { fs::remove_all(folder_); }
  void Write(const char* name, const std::string& text) { std::ofstream(folder_ / name, std::ios::binary) << text; }

  const fs::path folder_ = fs::temp_directory_path() / ("radio_test_" + std::to_string(::getpid()));
  const RadioState defaults_ = {"Lounge", "http://club/lounge", "Russian Federation", "RRADIO_LOGO_BRK0001", false, 30, 0};
  RecordingStreams streams_;
  Radio radio_{streams_.Opener(), folder_, defaults_};
};

TEST_F(RadioTest, AvailableOnlyWithThePicturesAndAList) {
  const struct {
    const char* what;
    bool pictures;
    ListSource source;
    bool fetched;
    bool available;
  } cases[] = {
      {"disk list and pictures", true, ListSource::kDisk, false, true},
      {"no pictures", false, ListSource::kDisk, false, false},
      {"server list fetched", true, ListSource::kServer, true, true},
      {"server list failed", true, ListSource::kServer, false, false},
  };
  for (const auto& c : cases) {
    radio_.Prepare(c.pictures, c.source, c.fetched);
    EXPECT_EQ(radio_.IsAvailable(), c.available) << c.what;
  }
  fs::remove(folder_ / kDiskListFile);
  radio_.Prepare(true, ListSource::kDisk, false);
  EXPECT_FALSE(radio_.IsAvailable());
  EXPECT_FALSE(radio_.Toggle());  // the caller tells the player what is missing
  EXPECT_TRUE(streams_.Opened().empty());
}

TEST_F(RadioTest, ResumesWhatPlayedAtTheLastExit) {
  Write(kStateFile, "Night\r\nhttp://club/night\r\nRussian Federation\r\nRRADIO_LOGO_BRK0002\r\n1\r\n60\r\n0\r\n");
  radio_.Prepare(true, ListSource::kDisk, false);
  EXPECT_TRUE(streams_.Opened().empty());  // not before the start picture goes
  radio_.Resume();
  ASSERT_EQ(streams_.Opened().size(), 1u);
  EXPECT_EQ(streams_.Last().address, QUrl("http://club/night"));
  EXPECT_EQ(streams_.Last().volume, 60);
  EXPECT_TRUE(streams_.Last().playing);
}

TEST_F(RadioTest, ToggleStartsAFreshStreamAndStopsIt) {
  radio_.Prepare(true, ListSource::kDisk, false);
  QSignalSpy changed(&radio_, &Radio::Changed);
  ASSERT_TRUE(radio_.Toggle());
  EXPECT_TRUE(radio_.IsPlaying());
  EXPECT_TRUE(streams_.Last().playing);
  EXPECT_EQ(streams_.Last().volume, 30);
  radio_.Toggle();
  EXPECT_FALSE(streams_.Last().playing);
  radio_.Toggle();
  EXPECT_EQ(streams_.Opened().size(), 2u);
  EXPECT_EQ(changed.count(), 3);
}

TEST_F(RadioTest, ChoosingACountryListsItsStationsAndKeepsTheCurrentOne) {
  radio_.Prepare(true, ListSource::kDisk, false);
  ASSERT_EQ(radio_.ChooseCountry(0).size(), 2u);
  EXPECT_EQ(radio_.CurrentIndex(), 0);
  EXPECT_EQ(radio_.State().stationName, "Lounge");

  // The current station is not British: the first British one is chosen.
  radio_.ChooseCountry(14);
  EXPECT_EQ(radio_.State().filter, 14);
  EXPECT_EQ(radio_.State().stationName, "London");
  EXPECT_EQ(radio_.State().address, "http://uk/london");
  EXPECT_EQ(radio_.State().logo, "RRADIO_LOGO_UKS0001");
}

TEST_F(RadioTest, SelectingWhilePlayingSwitchesTheStream) {
  radio_.Prepare(true, ListSource::kDisk, false);
  radio_.ChooseCountry(0);
  radio_.Toggle();
  radio_.SelectStation(1);
  ASSERT_EQ(streams_.Opened().size(), 2u);
  EXPECT_FALSE(streams_.Opened()[0]->playing);
  EXPECT_EQ(streams_.Last().address, QUrl("http://club/night"));
  EXPECT_TRUE(streams_.Last().playing);
}

TEST_F(RadioTest, AStationGoneFromTheListKeepsTheCurrentOneWithTheUnknownLogo) {
  radio_.Prepare(true, ListSource::kDisk, false);
  radio_.ChooseCountry(0);
  Write(kDiskListFile, "RUS#BRK0001#Lounge#Russian Federation#http://club/lounge#RRADIO_LOGO_BRK0001\r\n");
  radio_.SelectStation(1);  // "Night" was listed, but no longer occurs in the file
  EXPECT_EQ(radio_.State().stationName, "Lounge");
  EXPECT_EQ(radio_.State().address, "http://club/lounge");
  EXPECT_EQ(radio_.State().logo, kUnknownStationLogo);
}

TEST_F(RadioTest, VolumeStepsByTenWithinItsRangeAndReachesThePlayingStream) {
  radio_.Prepare(true, ListSource::kDisk, false);
  radio_.Toggle();
  for (int i = 0; i < 10; ++i) radio_.VolumeUp();
  EXPECT_EQ(radio_.State().volume, 100);
  EXPECT_EQ(streams_.Last().volume, 100);
  for (int i = 0; i < 12; ++i) radio_.VolumeDown();
  EXPECT_EQ(radio_.State().volume, 0);
  EXPECT_EQ(streams_.Last().volume, 0);
}

TEST_F(RadioTest, PreparingAgainWhilePlayingInterruptsNothing) {
  radio_.Prepare(true, ListSource::kDisk, false);
  radio_.Toggle();
  radio_.VolumeUp();
  Write(kStateFile, "Other\r\nhttp://other/\r\nRussian Federation\r\nL\r\n0\r\n10\r\n3\r\n");
  radio_.Prepare(true, ListSource::kDisk, false);  // after a download of the list
  EXPECT_TRUE(radio_.IsPlaying());
  EXPECT_EQ(streams_.Opened().size(), 1u);
  EXPECT_TRUE(streams_.Last().playing);
  EXPECT_EQ(radio_.State().volume, 40);
  EXPECT_EQ(radio_.State().stationName, "Lounge");
}

TEST_F(RadioTest, ADownloadedListMakesTheRadioAvailableAtOnce) {
  fs::remove(folder_ / kDiskListFile);
  radio_.Prepare(true, ListSource::kDisk, false);
  ASSERT_FALSE(radio_.IsAvailable());
  Write(kDiskListFile, kList);  // the options window's download lands
  radio_.Prepare(true, ListSource::kDisk, false);
  EXPECT_TRUE(radio_.IsAvailable());
  EXPECT_TRUE(radio_.Toggle());
  EXPECT_TRUE(streams_.Last().playing);
}

TEST_F(RadioTest, SavesTheStateOnlyWhenAvailable) {
  radio_.Save();
  EXPECT_FALSE(fs::exists(folder_ / kStateFile));
  radio_.Prepare(true, ListSource::kDisk, false);
  radio_.Toggle();
  radio_.VolumeUp();
  radio_.Save();
  const RadioState saved = ReadRadioState(platform::ReadWholeFile(folder_ / kStateFile), RadioState{});
  EXPECT_EQ(saved, radio_.State());
  EXPECT_TRUE(saved.playing);
  EXPECT_EQ(saved.volume, 40);
}

}  // namespace
}  // namespace brisknot::radio
