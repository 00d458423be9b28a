#include "media/music_player/playlist.h"

#include <gtest/gtest.h>

namespace brisknot::music {
namespace {

TEST(Playlist, ArtistAndTitleFromEachLine) {
  const struct {
    const char* line;
    const char* artist;
    const char* title;
  } cases[] = {
      {"Some_Artist~Some_Song.mp3", "Some Artist", "Some Song"},
      {"Band~Song.mp3.bak", "Band", "Song"},
      {"NoArtist.mp3", "", "NoArtist"},
      {"A~B~C.mp3", "A", "B~C"},
  };
  for (const auto& c : cases) {
    const std::vector<Track> tracks = ReadPlaylist(std::string(c.line) + "\r\n", "http://club:8090/musik/");
    ASSERT_EQ(tracks.size(), 1u) << c.line;
    EXPECT_EQ(tracks[0].artist, c.artist) << c.line;
    EXPECT_EQ(tracks[0].title, c.title) << c.line;
    EXPECT_EQ(tracks[0].address, QString("http://club:8090/musik/") + c.line);  // the line unchanged
  }
}

TEST(Playlist, Utf8LinesEmptyLinesAndTheLimit) {
  EXPECT_EQ(ReadPlaylist("\xD0\x90\xD0\xB1~x.mp3\n\n\r\nB~y.mp3", "/")[0].artist, QString::fromUtf8("Аб"));
  EXPECT_EQ(ReadPlaylist("\xD0\x90\xD0\xB1~x.mp3\n\n\r\nB~y.mp3", "/").size(), 2u);
  std::string many;
  for (int i = 0; i < 1200; ++i) many += "A~T" + std::to_string(i) + ".mp3\n";
  EXPECT_EQ(ReadPlaylist(many, "/").size(), kMaxTracks);
  EXPECT_TRUE(ReadPlaylist("", "/").empty());
}

}  // namespace
}  // namespace brisknot::music
