/*
 * Drives AddonDownloads against a real club server process, a hostile loopback server and sockets
 * that misbehave. Good add-ons must land in the family folder, and every failure must end with a
 * message and leave no file. Each test makes its own temporary folders. Download blocks on the
 * Finished signal while the event loop runs, so the worker's queued calls are delivered during the
 * wait. Flood tests also bound how far the process's peak memory rises.
 */
#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "hostile_club.h"
#include "misbehaving_peer.h"
#include "online/club/club_addresses.h"
#include "peak_memory.h"
#include "server/tests/server_process.h"
#include "addons/addon_downloads.h"

namespace brisknot::addons {
namespace {

namespace fs = std::filesystem;
using server::testing::ServerProcess;

// Longer than any bound a test sets, so reaching it means a download failed to end rather than
// ended slowly.
constexpr int kFinishDeadlineMs = 30000;
// Short limits so a dead peer fails quickly; the deadline above is generous.
constexpr FetchLimits kTestLimits{std::chrono::milliseconds(3000), std::chrono::milliseconds(2000)};

// FIXTURE_CONTAINER is a path given by the build; a failed open only records a test failure and
// yields an empty array.
QByteArray FixtureContainer() {
  QFile file(FIXTURE_CONTAINER);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

void WriteFile(const fs::path& path, const QByteArray& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

// A family folder with the program's folder inside, fresh for each test.
class Folders {
 public:
  Folders() {
    std::random_device random;
    // A random suffix keeps concurrent runs from sharing a root.
    root_ = fs::temp_directory_path() / ("brisknot-addons-" + std::to_string(random()));
    // The program folder sits inside the family folder, as the game's install layout has it.
    folders_ = {root_ / "Qel" / "Brisknot", root_ / "Qel"};
    fs::create_directories(folders_.program);
  }
  ~Folders() { fs::remove_all(root_); }
  const platform::ProgramFolders& get() const { return folders_; }
  // Every file in the family folder but the program's own folder.
  std::vector<std::string> FamilyFiles() const {
    std::vector<std::string> names;
    // Lists one level only, so anything inside the program folder is ignored and only the install
    // target folder is checked.
    for (const auto& entry : fs::directory_iterator(folders_.family)) {
      if (entry.path() != folders_.program) names.push_back(entry.path().filename().string());
    }
    return names;
  }

 private:
  fs::path root_;
  platform::ProgramFolders folders_;
};

struct Outcome {
  bool ok = false;
  QString message;
};

Outcome Download(AddonDownloads& downloads, Addon addon) {
  QSignalSpy finished(&downloads, &AddonDownloads::Finished);
  EXPECT_TRUE(downloads.Start(addon));
  // wait runs the event loop until Finished arrives; its arguments 1 and 2 are ok and the message.
  if (!finished.wait(kFinishDeadlineMs)) return {false, "no answer before the deadline"};
  return {finished.at(0).at(1).toBool(), finished.at(0).at(2).toString()};
}

std::string Base(int port) { return "http://127.0.0.1:" + std::to_string(port); }

class ServedDownload : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.Start()); }
  fs::path Served(std::string_view name) const { return server_.data_dir() / "downloads" / name; }

  ServerProcess server_;
  Folders folders_;
};

TEST_F(ServedDownload, GoodContainerIsInstalledAtOnceWithProgress) {
  const QByteArray container = FixtureContainer();
  WriteFile(Served("QelCards06B.dll"), container);
  AddonDownloads downloads(Base(server_.http_port()), folders_.get(), kTestLimits);
  QSignalSpy progress(&downloads, &AddonDownloads::Progress);
  ASSERT_FALSE(downloads.IsInstalled(Addon::kCards06B));

  const Outcome outcome = Download(downloads, Addon::kCards06B);

  EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
  EXPECT_TRUE(downloads.IsInstalled(Addon::kCards06B));
  EXPECT_EQ(folders_.FamilyFiles(), std::vector<std::string>{"QelCards06B.dll"});
  ASSERT_FALSE(progress.isEmpty());
  // Argument 1 of the last Progress is the received count, which must reach the full fixture size.
  EXPECT_EQ(progress.last().at(1).toLongLong(), container.size());
}

struct BadBody {
  const char* name;
  // What the server holds; nothing for a missing file (404).
  std::optional<QByteArray> (*served)();
};

class BadServedDownload : public ServedDownload, public ::testing::WithParamInterface<BadBody> {};

TEST_P(BadServedDownload, LeavesNothingInstalled) {
  if (const auto body = GetParam().served()) WriteFile(Served("QelBackG03.dll"), *body);
  AddonDownloads downloads(Base(server_.http_port()), folders_.get(), kTestLimits);

  const Outcome outcome = Download(downloads, Addon::kBackG03);

  EXPECT_FALSE(outcome.ok);
  EXPECT_FALSE(outcome.message.isEmpty());
  EXPECT_FALSE(downloads.IsInstalled(Addon::kBackG03));
  EXPECT_TRUE(folders_.FamilyFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, BadServedDownload,
    ::testing::Values(BadBody{"Missing", [] { return std::optional<QByteArray>(); }},
                      BadBody{"Empty", [] { return std::optional<QByteArray>(QByteArray()); }},
                      BadBody{"TruncatedContainer",
                              [] {
                                const QByteArray whole = FixtureContainer();
                                // Half the fixture arrives whole as a reply but must fail the
                                // container check.
                                return std::optional<QByteArray>(whole.left(whole.size() / 2));
                              }},
                      BadBody{"NotAContainer",
                              [] { return std::optional<QByteArray>(QByteArray(4000, 'x')); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Peers that fail at the wire: each must end in a failure with a message
// before the deadline, and leave nothing behind.
struct BadPeer {
  const char* name;
  std::function<std::unique_ptr<testing::MisbehavingPeer>(int* port)> make;
};

class BadPeerDownload : public ::testing::TestWithParam<BadPeer> {};

TEST_P(BadPeerDownload, FailsCleanlyWithAMessage) {
  Folders folders;
  // Stays -1 until the peer's maker sets it.
  int port = -1;
  const auto peer = GetParam().make(&port);
  AddonDownloads downloads(Base(port), folders.get(), kTestLimits);

  const Outcome outcome = Download(downloads, Addon::kCGraph1);

  EXPECT_FALSE(outcome.ok);
  EXPECT_FALSE(outcome.message.isEmpty());
  // A message other than the helper's own deadline text shows that the fetch limits ended the
  // download, not the test's wait.
  EXPECT_NE(outcome.message, "no answer before the deadline");
  EXPECT_FALSE(downloads.IsInstalled(Addon::kCGraph1));
  EXPECT_TRUE(folders.FamilyFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Peers, BadPeerDownload,
    ::testing::Values(
        BadPeer{"ClosedPort",
                [](int* port) {
                  *port = testing::ClosedPort();
                  // No peer: nothing listens on a port that was bound and then released.
                  return std::unique_ptr<testing::MisbehavingPeer>();
                }},
        BadPeer{"NeverAnswers",
                [](int* port) {
                  // Listens but never accepts or answers, so the connection completes and the
                  // stall limit of kTestLimits must end the fetch.
                  auto peer = std::make_unique<testing::MisbehavingPeer>();
                  *port = peer->port();
                  return peer;
                }},
        BadPeer{"HangsUpMidBody",
                [](int* port) {
                  // Announces 100000 bytes but sends only 300 before closing, so the transfer ends
                  // short.
                  auto peer = std::make_unique<testing::MisbehavingPeer>(
                      "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + FixtureContainer().left(300).toStdString());
                  *port = peer->port();
                  return peer;
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// A club that answers without end or announces too much: the download stops
// at the add-on's cap or its deadline with a message saying so, keeps no
// file, and the game's peak memory stays near the cap.
struct Flood {
  const char* name;
  testing::HostileClub::Reply reply;
  Addon addon;
  FetchLimits limits;
  std::string message;
};

class FloodedDownload : public ::testing::TestWithParam<Flood> {};

TEST_P(FloodedDownload, StopsAtItsBoundWithNothingKept) {
  const Flood& flood = GetParam();
  Folders folders;
  testing::HostileClub club(flood.reply);
  AddonDownloads downloads(club.base(), folders.get(), flood.limits);
  // Taken before the download, so the difference counts only what this download adds.
  const std::uint64_t peakBefore = testing::PeakMemoryBytes();

  const Outcome outcome = Download(downloads, flood.addon);

  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.message.toStdString(), flood.message);
  EXPECT_TRUE(folders.FamilyFiles().empty());
  // The body is checked whole before it is kept, so up to the cap is held, and no more.
  EXPECT_LT(testing::PeakMemoryBytes() - peakBefore,
            static_cast<std::uint64_t>(AddonMaxBytes(flood.addon) + 16 * club::kMiB));
}

// A 1000 ms total that one byte per 100 ms can never complete; the bytes keep the stall limit from
// firing, so only the total deadline ends the fetch.
constexpr FetchLimits kShortDeadline{std::chrono::milliseconds(3000), std::chrono::milliseconds(2000),
                                     std::chrono::milliseconds(1000)};

// The expected messages carry each add-on's cap in bytes: the station list's 1 MiB cap and the
// libraries' 64 MiB cap.
INSTANTIATE_TEST_SUITE_P(
    Floods, FloodedDownload,
    ::testing::Values(
        Flood{"EndlessStationList", testing::HostileClub::Reply::kChunked, Addon::kRadioList, kTestLimits,
              "the reply is larger than 1048576 bytes"},
        Flood{"EndlessLibrary", testing::HostileClub::Reply::kChunked, Addon::kCards06A, kTestLimits,
              "the reply is larger than 67108864 bytes"},
        Flood{"HugeLibraryAnnounced", testing::HostileClub::Reply::kDeclared, Addon::kCVoice3, kTestLimits,
              "the reply is larger than 67108864 bytes"},
        Flood{"TrickleWithoutEnd", testing::HostileClub::Reply::kTrickle, Addon::kBackG03, kShortDeadline,
              "no whole reply within 1 s"}),
    [](const auto& info) { return std::string(info.param.name); });

// The player closes the game while a download trickles on: it stops at once
// (well before its deadline) and leaves no file.
TEST(BackgroundFetchTest, AFetchUnderWayStopsWhenItsOwnerGoes) {
  Folders folders;
  testing::HostileClub club(testing::HostileClub::Reply::kTrickle);
  bool ended = false;
  {
    BackgroundFetch fetch;
    // Default FetchLimits give a total of ten minutes, so within this test only the destructor can
    // end the trickle.
    ASSERT_TRUE(fetch.Start({club.base() + "/downloads/progr/cards/QelRadio.rad", folders.get().family / "QelRadio.ser",
                             AddonBounds(Addon::kRadioList, FetchLimits{}),
                             [](const QByteArray&) { return true; }},
                            [&ended](const FetchResult&) { ended = true; }));
    // The first fetch is still running, so this empty request is refused.
    EXPECT_FALSE(fetch.Start({}, {})) << "one fetch at a time";
    QSignalSpy progress(&fetch, &BackgroundFetch::Progress);
    // A Progress signal shows that the worker is mid-transfer before the scope ends and the
    // destructor sets stopping_.
    ASSERT_TRUE(progress.wait(kFinishDeadlineMs));
  }
  // Delivers anything the worker posted; done must not run, because the fetch object is gone.
  QCoreApplication::processEvents();
  EXPECT_FALSE(ended);
  EXPECT_TRUE(folders.FamilyFiles().empty());
}

// Add-ons come from the club the player uses: the one the family folder's
// ClubAddress.txt names, as the program reads it at start.
TEST_F(ServedDownload, ComesFromTheClubTheFamilyFolderNames) {
  WriteFile(Served("QelCards06C.dll"), FixtureContainer());
  // The address file names this test server, which ChooseClubAddresses reads back from the family
  // folder.
  WriteFile(folders_.get().family / club::kClubAddressFileName, QByteArray::fromStdString(Base(server_.http_port())));
  AddonDownloads downloads(club::HttpBase(club::ChooseClubAddresses(folders_.get().family)), folders_.get(),
                           kTestLimits);

  const Outcome outcome = Download(downloads, Addon::kCards06C);

  EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
  EXPECT_TRUE(downloads.IsInstalled(Addon::kCards06C));
}

TEST(AddonCaptions, NameTheirAddOnAlone) {
  const std::pair<const char*, std::optional<Addon>> cases[] = {
      {"06A", Addon::kCards06A},        {"QelCards06B", Addon::kCards06B}, {"BackG03", Addon::kBackG03},
      {"Calendar01", Addon::kCalendar01}, {"Radio", Addon::kRadioList},   {"Radio02", Addon::kRadio02},
      {"CVoice3", Addon::kCVoice3},      {"06C", Addon::kCards06C},         {"CGraph1", Addon::kCGraph1},
      {"", std::nullopt},                {"06D", std::nullopt},             {"dll", std::nullopt},
  };
  // Stems have no extension, so "dll" ends none of them, and "06D" ends none either.
  for (const auto& [caption, addon] : cases) EXPECT_EQ(AddonForCaption(caption), addon) << caption;
}

TEST(AddonPresence, ProgramFolderAndItsParentCountTheWorkingDirectoryDoesNot) {
  Folders folders;
  const fs::path elsewhere = folders.get().family.parent_path() / "elsewhere";
  // A copy in what becomes the working directory must not count.
  WriteFile(elsewhere / "QelCards06A.dll", "x");
  WriteFile(folders.get().program / "QelCalendar01.dll", "x");
  WriteFile(folders.get().family / "QelRadio.rad", "x");
  const fs::path before = fs::current_path();
  fs::current_path(elsewhere);

  EXPECT_FALSE(IsAddonPresent(Addon::kCards06A, folders.get()));
  EXPECT_TRUE(IsAddonPresent(Addon::kCalendar01, folders.get()));
  EXPECT_TRUE(IsAddonPresent(Addon::kRadioList, folders.get()));
  // EXPECT does not return early, so the working directory is always restored for later tests.
  fs::current_path(before);
}

}  // namespace
}  // namespace brisknot::addons
