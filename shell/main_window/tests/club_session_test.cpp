#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "online/account/user_file.h"
#include "online/club/account_requests.h"
#include "online/club/club_addresses.h"
#include "online/club/tests/club_server_process.h"
#include "online/club/tests/sample_member.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/library_search.h"
#include "addons/tests/hostile_club.h"
#include "addons/tests/misbehaving_peer.h"
#include "addons/tests/peak_memory.h"
#include "shell/main_window/tests/main_window_fixture.h"

namespace brisknot::shell::testing {
namespace {

using Clock = std::chrono::steady_clock;

// A main window whose family folder names the club at `base`.
class ClubSessionTest : public MainWindowTest {
 protected:
  TForm1& WindowOfClub(const std::string& base, std::vector<std::filesystem::path> libraryFolders = {}) {
    std::ofstream(Folder() / club::kClubAddressFileName) << base << "\n";
    std::filesystem::create_directories(Folder() / "Brisknot");
    window_ = std::make_unique<TForm1>(Folder() / "Brisknot", settings_, sounds_, dialogs_,
                                       resources::ResourceSources{&resources::BuiltInSet(), std::move(libraryFolders)});
    return *window_;
  }

  // The family folder's files whose names begin with `stem` (a list and its temporary files).
  std::vector<std::string> FamilyFilesOf(const std::string& stem) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(stem)) names.push_back(name);
    }
    return names;
  }

  static bool ProcessEventsUntil(const std::function<bool()>& done) {
    const auto deadline = Clock::now() + std::chrono::seconds(15);
    while (!done() && Clock::now() < deadline) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
  }
};

TEST_F(ClubSessionTest, SavedLogInAtStartLightsTheAccountLamp) {
  club::testing::ClubServerProcess server;
  ASSERT_TRUE(server.Start());
  const std::string base = "http://127.0.0.1:" + std::to_string(server.http_port());
  club::ClubLink link(*club::AddressesOf(base));
  club::TQelUser member = club::testing::SampleMember("OlgaLamp", "secret1");
  member.Sex = 'W';
  ASSERT_EQ(club::CreateAccount(link, member), club::Created::kCreated);
  ASSERT_TRUE(account::WriteUserFile(Folder(), {"OlgaLamp", account::EncipherPassword("secret1")}));

  TForm1& window = WindowOfClub(base);
  ASSERT_TRUE(window.StartUp());
  window.show();
  ASSERT_TRUE(ProcessEventsUntil([&] { return window.clubSession()->started(); }));
  EXPECT_EQ(window.clubSession()->account().state(), account::AccountState::kLoggedIn);
  EXPECT_EQ(window.clubSession()->account().user().Sex, 'W');

  window.EndIntro();
  AccountLamp& lamp = window.clubSession()->lamp();
  EXPECT_STREQ(lamp.picture(), "LampY24");
  EXPECT_TRUE(lamp.isVisible());
  // At the account icon, covering neither side picture.
  const QWidget* icon = window.menu()->findChild<QWidget*>("ImAc");
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(lamp.geometry().adjusted(-1, -1, 1, 1).intersects(icon->geometry()));
  for (const QObject* child : window.menu()->children()) {
    if (const auto* side = dynamic_cast<const SidePicture*>(child))
      EXPECT_FALSE(side->geometry().intersects(lamp.geometry()));
  }
  EXPECT_EQ(icon->toolTip(), "You are logged in to your account!");
  window.clubSession()->account().LogOut();
  EXPECT_STREQ(lamp.picture(), "LampR24");
  EXPECT_EQ(icon->toolTip(), "You are not logged in to your account!");
}

// The radio's station list comes from the club unless the settings say
// otherwise: the club's own stations make the radio available at start.
TEST_F(ClubSessionTest, TheClubsStationListMakesTheRadioAvailable) {
  club::testing::ClubServerProcess server;
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(settings_.Get().radioListFromServer);
  TForm1& window =
      WindowOfClub("http://127.0.0.1:" + std::to_string(server.http_port()), resources::LibrarySearchFolders());
  ASSERT_TRUE(window.StartUp());
  window.show();
  ASSERT_TRUE(ProcessEventsUntil([&] { return window.media()->radio().IsAvailable(); }));
  EXPECT_TRUE(std::filesystem::exists(Folder() / radio::kServerListFile));
  window.EndIntro();
  const std::vector<radio::ListedStation>& listed = window.media()->radio().ChooseCountry(0);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].name, "Brisknot Lounge");
}

// A radio that played at the last exit plays on once the start picture goes,
// and the menu tune gives way to it: the music switch is turned off.
TEST_F(ClubSessionTest, ARadioThatPlayedAtTheLastExitResumesAndTheTuneGivesWay) {
  club::testing::ClubServerProcess server;
  ASSERT_TRUE(server.Start());
  const std::string base = "http://127.0.0.1:" + std::to_string(server.http_port());
  std::ofstream(Folder() / radio::kStateFile) << "Brisknot Lounge\r\n" << base << "/lounge\r\nRussian Federation\r\n"
                                              << "RRADIO_LOGO_BRK0001\r\n1\r\n40\r\n0\r\n";
  settings_.Change([](settings::Settings& s) { s.musicOn = true; });
  TForm1& window = WindowOfClub(base, resources::LibrarySearchFolders());
  ASSERT_TRUE(window.StartUp());
  window.show();
  ASSERT_TRUE(ProcessEventsUntil([&] { return window.media()->radio().IsAvailable(); }));
  EXPECT_TRUE(settings_.Get().musicOn);
  window.EndIntro();
  EXPECT_FALSE(settings_.Get().musicOn);
  EXPECT_FALSE(window.media()->tune().IsPlaying());
  EXPECT_TRUE(window.media()->radio().IsPlaying());
  EXPECT_EQ(window.media()->radio().State().volume, 40);
  EXPECT_EQ(window.findChild<RadioPicture*>("RadioPicture")->lamp(), RadioPicture::Lamp::kPlaying);
}

// The club accepts and never answers: the intro is up at once and keeps
// being drawn while the start waits for the club.
TEST_F(ClubSessionTest, SilentClubHoldsNeitherTheIntroNorTheWindow) {
  addons::testing::MisbehavingPeer silent;
  const auto start = Clock::now();
  TForm1& window = WindowOfClub("http://127.0.0.1:" + std::to_string(silent.port()));
  ASSERT_TRUE(window.StartUp());
  window.show();
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
  EXPECT_EQ(window.screen(), Screen::kIntro);
  ASSERT_TRUE(ProcessEventsUntil([&] { return window.clubSession()->started(); }));
  EXPECT_EQ(window.clubSession()->account().state(), account::AccountState::kLoggedOut);
}

// Counts the paints of a window's widgets while `counting` holds.
class PaintCounter : public QObject {
 public:
  PaintCounter(const QWidget& window, std::function<bool()> counting)
      : window_(window), counting_(std::move(counting)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget && widget->window() == &window_ && counting_()) ++paints;
    return false;
  }

 private:
  const QWidget& window_;
  std::function<bool()> counting_;
};

constexpr const char* kStationListPath = "/downloads/progr/cards/QelRadio.rad";

// The club takes the station list's request and never answers: the window
// shows and the intro is painted while the request waits; then the list is
// given up, the radio is not offered and no list is left behind.
TEST_F(ClubSessionTest, TheIntroPaintsWhileTheStationListIsNeverAnswered) {
  addons::testing::HostileClub silent(addons::testing::HostileClub::Reply::kSilence);
  TForm1& window = WindowOfClub(silent.base(), resources::LibrarySearchFolders());
  const PaintCounter whileAsked(window, [&] { return silent.OpenRequests(kStationListPath) > 0; });
  ASSERT_TRUE(window.StartUp());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  ASSERT_TRUE(ProcessEventsUntil([&] { return whileAsked.paints > 0; }));
  EXPECT_EQ(window.screen(), Screen::kIntro);
  ASSERT_TRUE(ProcessEventsUntil([&] { return silent.OpenRequests(kStationListPath) == 0; }));
  EXPECT_FALSE(window.media()->radio().IsAvailable());
  EXPECT_TRUE(FamilyFilesOf(radio::kServerListFile).empty());
}

// The club answers the start's requests without end: each stops at its cap,
// nothing of the station list is kept, and the game's memory stays near the caps.
TEST_F(ClubSessionTest, AnEndlessClubAtStartLeavesNoListAndLittleMemory) {
  addons::testing::HostileClub endless(addons::testing::HostileClub::Reply::kChunked);
  const std::uint64_t peakBefore = addons::testing::PeakMemoryBytes();
  TForm1& window = WindowOfClub(endless.base(), resources::LibrarySearchFolders());
  ASSERT_TRUE(window.StartUp());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  ASSERT_TRUE(ProcessEventsUntil([&] {
    return endless.Requests(kStationListPath) > 0 && endless.OpenRequests(kStationListPath) == 0;
  }));
  EXPECT_FALSE(window.media()->radio().IsAvailable());
  EXPECT_TRUE(FamilyFilesOf(radio::kServerListFile).empty());
  EXPECT_LT(addons::testing::PeakMemoryBytes() - peakBefore, 64u << 20);
}

}  // namespace
}  // namespace brisknot::shell::testing
