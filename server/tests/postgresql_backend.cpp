// With BRISKNOT_TEST_STORAGE=postgresql every server this program starts
// keeps its club in a fresh database of one throwaway cluster, so the same
// tests check both backends.
#include <cstdlib>
#include <string>

#include "pg_cluster.h"
#include "server_process.h"

namespace brisknot::server::testing {
namespace {

const bool kOnPostgresql = [] {
  const char* chosen = std::getenv("BRISKNOT_TEST_STORAGE");
  if (!chosen || std::string(chosen) != "postgresql") return false;
  InstallTestStorage({[] { return PgCluster::Shared().CreateDatabase(); },
                      [](const std::string& database) { PgCluster::Shared().DropDatabase(database); }});
  return true;
}();

}  // namespace
}  // namespace brisknot::server::testing
