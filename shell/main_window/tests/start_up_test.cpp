/*
 * Checks how the main window starts up on the club files in its folder. On a first start, the
 * window installs both club files, shows no error, opens on the intro screen and writes its
 * settings when it closes. The parameterised test first prepares a folder that has already been
 * used, then breaks one club file in a given way. It expects the start to fail with exactly one
 * error naming that file, and no settings file to be written.
 */
#include <filesystem>

#include "platform/atomic_file.h"
#include "club_files/initial_club.h"
#include "shell/main_window/tests/main_window_fixture.h"

namespace brisknot::shell::testing {
namespace {

TEST_F(MainWindowTest, FirstStartPutsTheClubFilesInPlaceAndShowsTheIntro) {
  TForm1& window = MakeWindow();
  // Folder() starts with no club files here, so this start must create both of them for the two
  // checks below to pass.
  ASSERT_TRUE(window.StartUp());
  EXPECT_TRUE(dialogs_.errors.empty());
  EXPECT_EQ(club_files::CheckClubFile(ClubFile()).outcome, club_files::ClubCheck::kSound);
  EXPECT_EQ(club_files::CheckClubFile(Folder() / "Brisknot.net").outcome, club_files::ClubCheck::kSound);
  EXPECT_EQ(window.screen(), Screen::kIntro);
  EXPECT_EQ(window.timer1().interval(), 20);
  window.close();
  // The settings file is written on close; the broken-club test relies on this to show that a
  // failed start writes nothing.
  EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
}

// One way of breaking the club: a name used for the test, a change made to the folder, and the
// error text and file name the error must contain.
struct BrokenClub {
  const char* what;
  std::function<void(const std::filesystem::path& folder)> spoil;
  const char* message;
  const char* file;
};

class BrokenClubTest : public MainWindowTest, public ::testing::WithParamInterface<BrokenClub> {};

// The sequence has to stay in this order: a full first start, removing the settings file, and only
// then spoiling the club.
TEST_P(BrokenClubTest, EndsWithTheMessageAndWritesNoSettings) {
  // A folder that was used before: settings and both club files exist.
  ASSERT_TRUE(club_files::InstallInitialClubFiles(Folder()));
  {
    TForm1& first = MakeWindow();
    ASSERT_TRUE(first.StartUp());
    first.close();
  }
  // Gone, so that any write would show.
  ASSERT_TRUE(std::filesystem::remove(SettingsFile()));
  // Runs after the settings file is gone, so the damage is the only difference from a working
  // folder.
  GetParam().spoil(Folder());

  TForm1& window = MakeWindow();
  EXPECT_FALSE(window.StartUp());
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  // Example: for the "missing" case the expected error is "Can`t find the file" followed by a
  // space, the quoted full path to Brisknot.net, and "!".
  const std::string path = (Folder() / GetParam().file).string();
  EXPECT_EQ(dialogs_.errors[0].toStdString(), std::string(GetParam().message) + " \"" + path + "\"!");
  window.close();
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
  // Nothing was put in place of the broken file either.
  if (std::string(GetParam().what) == "missing") {
    EXPECT_FALSE(std::filesystem::exists(Folder() / GetParam().file));
  }
}

INSTANTIATE_TEST_SUITE_P(
    ClubFiles, BrokenClubTest,
    ::testing::Values(
        BrokenClub{"missing", [](const auto& folder) { std::filesystem::remove(folder / "Brisknot.net"); },
                   "Can`t find the file", "Brisknot.net"},
        BrokenClub{"damaged",
                   [](const auto& folder) {
                     // The file is there because the first start installed it, so the optional
                     // result is read without a check.
                     std::string bytes = *platform::ReadWholeFile(folder / "Brisknot.clb");
                     // Checking for 'Z' first means the byte changes whatever it held before.
                     bytes[0] = bytes[0] == 'Z' ? 'Y' : 'Z';  // a member name changed behind the checksums
                     platform::WriteFileAtomically(folder / "Brisknot.clb", bytes);
                   },
                   "Incorrect file", "Brisknot.clb"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace brisknot::shell::testing
