#include "server/radio/club_music.h"

#include <gtest/gtest.h>

#include <fstream>

namespace brisknot::server::radio {
namespace {

namespace fs = std::filesystem;

class ClubMusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(root_);
    fs::create_directories(shipped_);
    fs::create_directories(music_);
    for (const char* name : {"A~One.mp3", "B~Two.mp3", "notes.txt", ".hidden.mp3"}) Write(shipped_ / name, name);
  }
  void TearDown() override { fs::remove_all(root_); }
  static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
  static std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::path& track : ServableTracks(folder)) names.push_back(track.filename().string());
    return names;
  }

  const fs::path root_ = fs::temp_directory_path() / ("club_music_" + std::to_string(::getpid()));
  const fs::path shipped_ = root_ / "shipped";
  const fs::path music_ = root_ / "data" / "musik";
};

TEST_F(ClubMusicTest, ANewClubGetsTheShippedTracks) {
  FillEmptyMusicDir(shipped_, music_);
  EXPECT_EQ(Names(music_), (std::vector<std::string>{"A~One.mp3", "B~Two.mp3"}));
  std::ifstream copied(music_ / "B~Two.mp3");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copied), {}), "B~Two.mp3");
}

TEST_F(ClubMusicTest, AnOperatorsOwnMusicIsLeftAlone) {
  Write(music_ / "Mine~Song.mp3", "mine");
  FillEmptyMusicDir(shipped_, music_);
  EXPECT_EQ(Names(music_), std::vector<std::string>{"Mine~Song.mp3"});
}

TEST_F(ClubMusicTest, NothingShippedLeavesTheFolderEmpty) {
  FillEmptyMusicDir(root_ / "missing", music_);
  EXPECT_TRUE(Names(music_).empty());
}

}  // namespace
}  // namespace brisknot::server::radio
