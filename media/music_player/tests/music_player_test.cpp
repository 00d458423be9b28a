#include "media/music_player/music_player.h"

#include <QApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include "media/tests/recording_streams.h"

namespace brisknot::music {
namespace {

using media::testing::RecordingStreams;

std::vector<Track> Tracks(int count) {
  std::vector<Track> tracks;
  for (int i = 0; i < count; ++i) {
    tracks.push_back({QString("http://club/musik/A%1~T%1.mp3").arg(i), QString("A%1").arg(i), QString("T%1").arg(i)});
  }
  return tracks;
}

class MusicPlayerTest : public ::testing::Test {
 protected:
  RecordingStreams streams_;
  std::vector<int> rolls_ = {2, 4, 1, 3};
  std::size_t rolled_ = 0;
  MusicPlayer player_{streams_.Opener(), [this](int) { return rolls_[rolled_++ % rolls_.size()]; }};
};

TEST_F(MusicPlayerTest, FourTracksAreNotEnough) {
  player_.SetPlaylist(Tracks(4));
  EXPECT_FALSE(player_.IsUsed());
  EXPECT_TRUE(streams_.Opened().empty());
  player_.PlayPause();
  player_.Next();
  EXPECT_TRUE(streams_.Opened().empty());
}

TEST_F(MusicPlayerTest, FiveTracksMakeARandomOneReadyAtHalfVolume) {
  player_.SetPlaylist(Tracks(5));
  EXPECT_TRUE(player_.IsUsed());
  ASSERT_EQ(streams_.Opened().size(), 1u);
  EXPECT_EQ(streams_.Last().address, QUrl("http://club/musik/A2~T2.mp3"));
  EXPECT_EQ(streams_.Last().volume, 50);
  EXPECT_FALSE(streams_.Last().playing);
  EXPECT_EQ(player_.Hint(), "A2  :  T2");
}

TEST_F(MusicPlayerTest, PlayPauseAndNext) {
  player_.SetPlaylist(Tracks(5));
  player_.PlayPause();
  EXPECT_TRUE(player_.IsPlaying());
  EXPECT_TRUE(streams_.Last().playing);
  player_.PlayPause();
  EXPECT_FALSE(streams_.Last().playing);
  player_.Next();
  ASSERT_EQ(streams_.Opened().size(), 2u);
  EXPECT_FALSE(streams_.Opened()[0]->playing);
  EXPECT_EQ(streams_.Last().address, QUrl("http://club/musik/A4~T4.mp3"));
  EXPECT_TRUE(streams_.Last().playing);
  EXPECT_TRUE(player_.IsPlaying());
  EXPECT_EQ(player_.Hint(), "A4  :  T4");
}

TEST_F(MusicPlayerTest, VolumeByWhereTheButtonIsClicked) {
  player_.SetPlaylist(Tracks(5));
  const struct {
    int x;
    int change;
  } clicks[] = {{60, +5}, {35, +5}, {34, 0}, {26, 0}, {25, -5}, {0, -5}};
  for (const auto& click : clicks) {
    const int before = player_.Volume();
    player_.ClickVolume(click.x);
    EXPECT_EQ(player_.Volume() - before, click.change) << click.x;
    EXPECT_EQ(streams_.Last().volume, player_.Volume());
  }
  for (int i = 0; i < 30; ++i) player_.ClickVolume(50);
  EXPECT_EQ(player_.Volume(), 100);
  for (int i = 0; i < 30; ++i) player_.ClickVolume(10);
  EXPECT_EQ(player_.Volume(), 0);
}

TEST_F(MusicPlayerTest, ATrackThatEndsWhilePlayingIsFollowedByTheNext) {
  player_.SetPlaylist(Tracks(5));
  player_.PlayPause();
  streams_.Last().ended = true;
  QElapsedTimer clock;
  clock.start();
  while (streams_.Opened().size() < 2 && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_EQ(streams_.Opened().size(), 2u);
  EXPECT_TRUE(streams_.Last().playing);
  EXPECT_TRUE(player_.IsPlaying());
}

}  // namespace
}  // namespace brisknot::music
