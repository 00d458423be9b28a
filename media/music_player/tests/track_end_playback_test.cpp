// The player through the real audio layer (GStreamer, the stand-in sink of a
// machine without sound) on the club server's own tracks: a track plays to
// its end and the next one follows.
#include <QApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include "media/music_player/music_player.h"
#include "server/club_server.h"

namespace brisknot::music {
namespace {

namespace fs = std::filesystem;

TEST(TrackEndPlayback, TheNextTrackFollowsWhenOneEnds) {
  media::PrepareAudioBackend();
  const fs::path data = fs::temp_directory_path() / ("track_end_" + std::to_string(::getpid()));
  fs::remove_all(data);
  server::ServerConfig config;
  config.data_dir = data;
  config.http_port = 0;
  config.relay_port = 0;
  server::ClubServer club(config);
  ASSERT_TRUE(club.Start());

  std::string page;
  for (const auto& entry : fs::directory_iterator(config.MusicDir())) page += entry.path().filename().string() + "\n";
  const media::AudioLibrary audio{media::AudioLibrary::WithoutDevice{}};
  std::vector<const media::AudioStream*> opened;
  MusicPlayer player(
      [&](const QUrl& address) {
        auto stream = audio.OpenStream(address);
        opened.push_back(stream.get());
        return stream;
      },
      [](int) { return 0; });
  player.SetPlaylist(ReadPlaylist(page, QString("http://127.0.0.1:%1/musik/").arg(club.http_port())));
  ASSERT_TRUE(player.IsUsed());
  player.PlayPause();

  QElapsedTimer clock;
  clock.start();
  while (opened.size() < 2 && clock.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(opened.size(), 2u);  // the first track (about ten seconds) ended and the next began
  EXPECT_TRUE(player.IsPlaying());
  club.Stop();
  fs::remove_all(data);
}

}  // namespace
}  // namespace brisknot::music
