// The game's peak memory (VmHWM) while a hostile club floods one of its
// transfers with a reply that announces no size: the station list fetched at
// start, an add-on download, a service reply, a page. The club stops after
// FLOOD_MIB (512 by default; 0 never stops) so that a game without bounds
// still ends.
//   hostile_club_memory station-list|addon|service|page [FLOOD_MIB]
#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "online/club/account_requests.h"
#include "online/club/club_pages.h"
#include "addons/addon_downloads.h"
#include "addons/tests/hostile_club.h"
#include "addons/tests/peak_memory.h"

namespace {

namespace fs = std::filesystem;
using namespace brisknot;
using addons::testing::HostileClub;

constexpr double kMiB = 1024.0 * 1024.0;

struct Outcome {
  bool ok = false;
  std::string message;
};

// The station list as the main window fetches it at start.
Outcome StationList(const std::string& base, const fs::path& family) {
  const addons::FetchResult result = addons::FetchToFile(
      {base + "/downloads/progr/cards/QelRadio.rad", family / "QelRadio.ser",
       addons::AddonBounds(addons::Addon::kRadioList, addons::kStationListLimits),
       [](const QByteArray& bytes) { return !bytes.isEmpty(); }});
  return {result.ok, result.message};
}

Outcome Addon(const std::string& base, const fs::path& family) {
  addons::AddonDownloads downloads(base, platform::ProgramFolders{family / "Brisknot", family});
  Outcome outcome;
  QEventLoop loop;
  QObject::connect(&downloads, &addons::AddonDownloads::Finished, &loop,
                   [&](addons::Addon, bool ok, const QString& message) {
                     outcome = {ok, message.toStdString()};
                     loop.quit();
                   });
  downloads.Start(addons::Addon::kCards06A);
  loop.exec();
  return outcome;
}

Outcome Service(const std::string& base, const fs::path&) {
  club::ClubLink link(*club::AddressesOf(base));
  const auto count = club::ReadMemberCount(link);
  return {count.has_value(), count ? std::to_string(*count) : "no count"};
}

Outcome Page(const std::string& base, const fs::path&) {
  club::ClubLink link(*club::AddressesOf(base));
  const auto page = club::FetchPage(link, link.addresses().news_page);
  return {page.has_value(), page ? std::to_string(page->size()) + " bytes" : "no page"};
}

std::uintmax_t BytesLeft(const fs::path& folder) {
  std::uintmax_t bytes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const struct {
    const char* name;
    Outcome (*run)(const std::string&, const fs::path&);
  } scenarios[] = {{"station-list", StationList}, {"addon", Addon}, {"service", Service}, {"page", Page}};
  const auto* scenario = argc > 1 ? std::find_if(std::begin(scenarios), std::end(scenarios),
                                                 [&](const auto& s) { return std::strcmp(s.name, argv[1]) == 0; })
                                  : std::end(scenarios);
  if (scenario == std::end(scenarios)) {
    std::fprintf(stderr, "usage: %s station-list|addon|service|page [FLOOD_MIB]\n", argv[0]);
    return 2;
  }
  const std::uint64_t flood = (argc > 2 ? std::stoull(argv[2]) : 512) << 20;
  const fs::path family = fs::temp_directory_path() / ("brisknot-hostile-" + std::to_string(std::random_device()()));
  fs::create_directories(family / "Brisknot");

  HostileClub club(HostileClub::Reply::kChunked, flood);
  const std::uint64_t before = addons::testing::PeakMemoryBytes();
  const auto start = std::chrono::steady_clock::now();
  const Outcome outcome = scenario->run(club.base(), family);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::uint64_t after = addons::testing::PeakMemoryBytes();

  std::printf("%s: VmHWM %.1f MiB before, %.1f MiB after (ratio %.1f); %.2f s; club sent %.1f MiB; %s (%s); "
              "%.1f MiB left on disk\n",
              scenario->name, before / kMiB, after / kMiB, double(after) / double(before), seconds, club.sent() / kMiB,
              outcome.ok ? "accepted" : "refused", outcome.message.c_str(), BytesLeft(family) / kMiB);
  fs::remove_all(family);
  return 0;
}
