// TFormRadio driven by the player's clicks over the club server's own
// stations, through the real audio layer (Qt Multimedia on GStreamer, into
// the stand-in sink of a machine without sound).
#include "media/radio_window/radio_window.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "media/radio/tests/club_radio_fixture.h"
#include "media/tests/process_until.h"
#include "resources/runtime/builtin_set.h"

namespace brisknot::radio {
namespace {

using media::testing::ProcessUntil;

// Long enough for GStreamer to connect, buffer and play a little.
constexpr int kSoundDeadlineMs = 30000;

class ClubStationWindowTest : public testing::ClubRadioTest {
 protected:
  ClubStationWindowTest() : ClubRadioTest("club_station_window_") {}
  void SetUp() override {
    ClubRadioTest::SetUp();
    radio_.Prepare(true, ListSource::kDisk, false);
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
