// TFormRadio driven by the player's clicks over the club server's own
// stations, through the real audio layer (Qt Multimedia on GStreamer, into
// the stand-in sink of a machine without sound).
#include "media/radio_window/radio_window.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include "media/tests/process_until.h"
#include "resources/runtime/builtin_set.h"
#include "server/club_server.h"

namespace brisknot::radio {
namespace {

namespace fs = std::filesystem;
using media::testing::ProcessUntil;

// Long enough for GStreamer to connect, buffer and play a little.
constexpr int kSoundDeadlineMs = 30000;

server::ServerConfig ClubConfig(const fs::path& data) {
  server::ServerConfig config;
  config.data_dir = data;
  config.http_port = 0;
  config.relay_port = 0;
  return config;
}

class ClubStationWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    media::PrepareAudioBackend();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    ASSERT_TRUE(club_.Start());
    fs::copy_file(folder_ / "club" / "downloads" / kDiskListFile, folder_ / kDiskListFile);
    radio_.Prepare(true, ListSource::kDisk, false);
  }
  void TearDown() override {
    club_.Stop();
    fs::remove_all(folder_);
  }
  template <typename T>
  T& Find(const TFormRadio& window, const char* name) {
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  // Whether the stream now playing gets past `ms` milliseconds of sound.
  bool Sounds(qint64 ms) {
    return ProcessUntil([&] { return last_ != nullptr && last_->Position() > ms; }, kSoundDeadlineMs);
  }

  const fs::path folder_ = fs::temp_directory_path() / ("club_station_window_" + std::to_string(::getpid()));
  server::ClubServer club_{ClubConfig(folder_ / "club")};
  const media::AudioLibrary audio_{media::AudioLibrary::WithoutDevice{}};
  media::AudioStream* last_ = nullptr;
  Radio radio_{[this](const QUrl& address) {
                 auto stream = audio_.OpenStream(address);
                 last_ = stream.get();
                 return stream;
               },
               folder_, RadioState{}};
  settings::SettingsStore store_;
  resources::ResourceSources sources_{&resources::BuiltInSet(), {FIXTURE_LIBRARIES}};
  ui::DesignHost host_{store_, sources_, [](const QString&) {}};
};

TEST_F(ClubStationWindowTest, TheSwitchStationsCountriesAndVolumeActOnWhatPlays) {
  TFormRadio window(radio_, host_);
  window.show();
  auto& stations = Find<QListWidget>(window, "RadioStations");
  ASSERT_EQ(stations.count(), 2);
  EXPECT_EQ(stations.currentItem()->text(), "Brisknot Lounge");

  QTest::mouseClick(&Find<QPushButton>(window, "RadioSwitch"), Qt::LeftButton);
  EXPECT_TRUE(radio_.IsPlaying());
  EXPECT_TRUE(Sounds(500)) << radio_.State().address.toStdString();

  const media::AudioStream* lounge = last_;
  QTest::mouseClick(stations.viewport(), Qt::LeftButton, {}, stations.visualItemRect(stations.item(1)).center());
  EXPECT_NE(last_, lounge);
  EXPECT_TRUE(radio_.State().address.endsWith("/night")) << radio_.State().address.toStdString();
  EXPECT_TRUE(Sounds(500));

  for (int i = 0; i < 3; ++i) QTest::mouseClick(&Find<QPushButton>(window, "RadioVolumeDown"), Qt::LeftButton);
  EXPECT_EQ(radio_.State().volume, 0);
  QTest::mouseClick(&Find<QPushButton>(window, "RadioVolumeUp"), Qt::LeftButton);
  EXPECT_EQ(radio_.State().volume, 10);

  // A country without the club's stations lists none and leaves the night playing.
  const media::AudioStream* night = last_;
  auto& countries = Find<QComboBox>(window, "RadioCountries");
  countries.setFocus();
  QTest::keyClick(&countries, Qt::Key_Down);
  EXPECT_EQ(stations.count(), 0);
  const qint64 heard = night->Position();
  EXPECT_TRUE(Sounds(heard + 200));
  EXPECT_EQ(last_, night);
  QTest::keyClick(&countries, Qt::Key_Up);
  ASSERT_EQ(stations.count(), 2);
  EXPECT_EQ(stations.currentItem()->text(), "Brisknot Night Shuffle");
  EXPECT_EQ(last_, night);

  QTest::mouseClick(&Find<QPushButton>(window, "RadioSwitch"), Qt::LeftButton);
  EXPECT_FALSE(radio_.IsPlaying());
}

}  // namespace
}  // namespace brisknot::radio
