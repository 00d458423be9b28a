#include "platform/paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

namespace fs = std::filesystem;
using brisknot::platform::ChooseProgramFolders;
using brisknot::platform::FindProgramFolders;
using brisknot::platform::FolderProbe;
using brisknot::platform::ProgramFolders;
using brisknot::platform::UserEnvironment;

namespace {

// A pretend disk: the writable folders and the files that exist.
FolderProbe PretendDisk(std::set<fs::path> writableFolders, std::set<fs::path> files) {
  return {[writableFolders](const fs::path& folder) { return writableFolders.count(folder) > 0; },
          [files](const fs::path& file) { return files.count(file) > 0; }};
}

const fs::path kGame = "/opt/games/brisknot";
const std::set<fs::path> kBothClubFiles = {kGame / "Brisknot.clb", kGame / "Brisknot.net"};
const UserEnvironment kHomeOnly{"", "/home/anna"};
const ProgramFolders kPortable{kGame, "/opt/games"};
const ProgramFolders kHomeData{"/home/anna/.local/share/Qel/Brisknot", "/home/anna/.local/share/Qel"};

}  // namespace

TEST(PathsTest, ChoosesTheFolderByTheRule) {
  const struct {
    const char* name;
    fs::path executableFolder;
    UserEnvironment environment;
    FolderProbe probe;
    std::optional<ProgramFolders> expected;
  } cases[] = {
      {"portable install", kGame, kHomeOnly, PretendDisk({kGame}, kBothClubFiles), kPortable},
      {"portable, trailing slash", "/opt/games/brisknot/", kHomeOnly, PretendDisk({kGame}, kBothClubFiles),
       kPortable},
      {"folder not writable", kGame, kHomeOnly, PretendDisk({}, kBothClubFiles), kHomeData},
      {"no club files", kGame, kHomeOnly, PretendDisk({kGame}, {}), kHomeData},
      {"only one club file", kGame, kHomeOnly, PretendDisk({kGame}, {kGame / "Brisknot.clb"}), kHomeData},
      {"executable folder unknown", "", kHomeOnly, PretendDisk({""}, {"Brisknot.clb", "Brisknot.net"}),
       kHomeData},
      {"XDG_DATA_HOME set",
       kGame,
       {"/data/anna", "/home/anna"},
       PretendDisk({}, {}),
       ProgramFolders{"/data/anna/Qel/Brisknot", "/data/anna/Qel"}},
      {"relative XDG_DATA_HOME ignored", kGame, {"data", "/home/anna"}, PretendDisk({}, {}), kHomeData},
      {"no home at all", kGame, {"", ""}, PretendDisk({}, {}), std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<ProgramFolders> folders =
        ChooseProgramFolders(c.executableFolder, c.environment, c.probe);
    ASSERT_EQ(folders.has_value(), c.expected.has_value()) << c.name;
    if (!folders) continue;
    EXPECT_EQ(folders->program, c.expected->program) << c.name;
    EXPECT_EQ(folders->family, c.expected->family) << c.name;
  }
}

TEST(PathsTest, RealLookupCreatesThePerUserFolderUnderXdgDataHome) {
  // The test binary's folder holds no club files, so the per-user folder wins.
  const fs::path dataHome = fs::temp_directory_path() / ("brisknot-paths-" + std::to_string(::getpid()));
  fs::remove_all(dataHome);
  ASSERT_EQ(::setenv("XDG_DATA_HOME", dataHome.c_str(), 1), 0);
  const std::optional<ProgramFolders> folders = FindProgramFolders();
  ::unsetenv("XDG_DATA_HOME");
  ASSERT_TRUE(folders.has_value());
  EXPECT_EQ(folders->program, dataHome / "Qel" / "Brisknot");
  EXPECT_EQ(folders->family, dataHome / "Qel");
  EXPECT_TRUE(fs::is_directory(folders->program));
  fs::remove_all(dataHome);
}
