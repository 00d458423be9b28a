#pragma once

#include <memory>
#include <string>

#include "online/club/club_link.h"
#include "online/club/tests/club_server_process.h"
#include "server/storage/sqlite_storage.h"

namespace brisknot::online::testing {

// One real club server for a suite, holding known standings written into
// its storage before the tests ask:
//   Windows table (810): Ann (Oslo, Norway, W) 420, Bob (Rome, Italy, M) 300,
//     Incognito (Moscow, the Passport's default) 120 and 50;
//   mobile table (910): Chen (Beijing, China, M) 77;
//   account table (1110): Dora (Oslo, Norway, W) 900;
//   rating list: Dora (W) 12.5, Egon (M) 3.27727, both of Oslo, Norway,
//     members with the password "secret1" and 5 rated matches;
//   tournament: Finn (Rome) score 300, rating 1540, 4 games; Gala (Oslo, W)
//     score -300, rating 1460, 12 games.
// A suite starts it in its SetUpTestSuite and stops it in TearDownTestSuite.
class KnownResultsClub {
 public:
  static void Start();
  static void Stop() { server_.reset(); }

  static std::unique_ptr<club::ClubLink> Link();
  static club::ClubAddresses Addresses();
  // "http://127.0.0.1:PORT", as ClubAddress.txt names a club.
  static std::string BaseUrl();
  // The server's storage, for standings a suite adds to the known ones.
  static std::unique_ptr<server::SqliteStorage> Storage();

 private:
  static std::unique_ptr<club::testing::ClubServerProcess> server_;
};

}  // namespace brisknot::online::testing
