// The main window's radio corner, music buttons and the radio's menu item.
#include <QAbstractButton>
#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

#include "net/tests/wait_until.h"
#include "shell/main_window/tests/main_window_fixture.h"

namespace brisknot::shell::testing {
namespace {

// Bounds each wait for the menu's radio and player preparation.
constexpr int kDeadlineMs = 15000;

// Builds count tracks with distinct URLs numbered by index. Every track has artist "A" and title
// "T", which is what the play button's tooltip later shows.
std::vector<music::Track> Tracks(int count) {
  std::vector<music::Track> tracks;
  for (int i = 0; i < count; ++i) tracks.push_back({QString("http://127.0.0.1:9/musik/A~T%1.mp3").arg(i), "A", "T"});
  return tracks;
}

class MenuMediaTest : public MainWindowTest {
 protected:
  // The menu, once the radio and the player have been prepared after the first paint.
  TForm1& PreparedMenu() {
    // Problems are recorded with ADD_FAILURE rather than asserted, because a reference must still
    // be returned. Without a picture the window is returned at once, without waiting.
    TForm1& window = WindowAtMenu();
    auto* picture = window.findChild<RadioPicture*>("RadioPicture");
    if (!picture) ADD_FAILURE() << "no radio picture";
    if (!window.media()) ADD_FAILURE() << "no media";
    if (!picture) return window;
    // A non-empty radio tooltip is taken as the sign that preparation after the first paint is
    // done.
    EXPECT_TRUE(net::testing::WaitUntil([&] { return !picture->toolTip().isEmpty(); }, kDeadlineMs));
    return window;
  }
  // Finds the popup item by its English text, and returns nullptr when no item reads "Radio".
  static QAction* RadioItem(const TForm1& window) {
    for (QAction* action : window.popup()->actions()) {
      if (action->text() == "Radio") return action;
    }
    return nullptr;
  }
};

TEST_F(MenuMediaTest, WithoutTheStationListTheRadioSaysWhatIsMissing) {
  TForm1& window = PreparedMenu();
  // The fixture's program folder holds no station list, so the radio cannot be available.
  ASSERT_FALSE(window.media()->radio().IsAvailable());
  EXPECT_EQ(window.findChild<RadioPicture*>("RadioPicture")->lamp(), RadioPicture::Lamp::kUnavailable);
  QAction* radio = RadioItem(window);
  ASSERT_NE(radio, nullptr);
  ASSERT_TRUE(radio->isEnabled());
  // The item stays enabled while the radio is unavailable; choosing it explains what is missing
  // and plays the wrong-action sound.
  radio->trigger();
  ASSERT_EQ(dialogs_.notices.size(), 1u);
  EXPECT_EQ(dialogs_.notices[0], "Can`t find QelRadio.rad + QelRadio02.dll");
  EXPECT_EQ(sounds_.effects.back(), "WWrongs");
}

TEST_F(MenuMediaTest, TheRadioPictureShowsFromScale16AndTheMusicButtonsFrom15WithFiveTracks) {
  TForm1& window = PreparedMenu();
  const double scale = window.scale().k;
  // The radio picture is visible only at scale 1.6 and above.
  EXPECT_EQ(window.findChild<RadioPicture*>("RadioPicture")->isVisible(), scale >= 1.6);
  auto* play = window.findChild<QAbstractButton*>("MusicPlay");
  window.media()->player().SetPlaylist(Tracks(4));
  // Resizing to the same size repeats the layout; four tracks still keep the play button hidden.
  window.resize(window.size());  // the same layout, asked again
  EXPECT_FALSE(play->isVisible());
  window.media()->player().SetPlaylist(Tracks(5));
  // With five tracks the layout is requested through IntroEnded. The buttons then show at scale
  // 1.5 and above, with the current track's "artist  :  title" as the tooltip.
  window.media()->IntroEnded();  // lays the buttons out again
  EXPECT_EQ(play->isVisible(), scale >= 1.5);
  EXPECT_EQ(play->toolTip(), "A  :  T");
}

TEST_F(MenuMediaTest, TheMusicButtonsPlayPauseSkipAndTurnTheVolumeWhereClicked) {
  TForm1& window = PreparedMenu();
  music::MusicPlayer& player = window.media()->player();
  player.SetPlaylist(Tracks(5));
  window.media()->IntroEnded();
  auto* play = window.findChild<QAbstractButton*>("MusicPlay");
  auto* next = window.findChild<QAbstractButton*>("MusicNext");
  auto* volume = window.findChild<QAbstractButton*>("MusicVolume");
  ASSERT_TRUE(play && next && volume);
  // The first click starts playback and the second pauses it. Next plays again, even from pause.
  QTest::mouseClick(play, Qt::LeftButton);
  EXPECT_TRUE(player.IsPlaying());
  QTest::mouseClick(play, Qt::LeftButton);
  EXPECT_FALSE(player.IsPlaying());
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_TRUE(player.IsPlaying());
  const int before = player.Volume();
  // Clicks on the volume button act by horizontal position: x 50 adds 5, x 30 changes nothing, x
  // 10 takes 5 away, back to the start.
  QTest::mouseClick(volume, Qt::LeftButton, {}, QPoint(50, 30));  // the right part raises it
  EXPECT_EQ(player.Volume(), before + 5);
  QTest::mouseClick(volume, Qt::LeftButton, {}, QPoint(30, 30));  // the middle leaves it
  EXPECT_EQ(player.Volume(), before + 5);
  QTest::mouseClick(volume, Qt::LeftButton, {}, QPoint(10, 30));  // the left part lowers it
  EXPECT_EQ(player.Volume(), before);
}

TEST_F(MenuMediaTest, ADealStopsTheTuneAndHidesTheRadioCorner) {
  TForm1& window = PreparedMenu();
  // The options' music box: the tune follows it in the menu.
  const auto music = [this](bool on) { settings_.Change([on](settings::Settings& s) { s.musicOn = on; }); };
  music(false);
  EXPECT_FALSE(window.media()->TuneWanted());
  music(true);
  EXPECT_TRUE(window.media()->TuneWanted());
  // Seating a new player moves to the table. The tune is no longer wanted or playing, and the
  // radio corner is hidden.
  QTest::mouseClick(window.menu()->NewPlayerButton(), Qt::LeftButton);
  ASSERT_EQ(window.screen(), Screen::kTable);
  EXPECT_FALSE(window.media()->TuneWanted());
  EXPECT_FALSE(window.media()->tune().IsPlaying());
  EXPECT_FALSE(window.findChild<RadioPicture*>("RadioPicture")->isVisible());
}

}  // namespace
}  // namespace brisknot::shell::testing
