#include "pg_cluster.h"

#include <libpq-fe.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <stdexcept>
#include <vector>

namespace brisknot::server::testing {
namespace {

constexpr const char* kPostgresUser = "postgres";
constexpr const char* kPort = "5432";  // only names the socket in our own folder

// Debian keeps the server programs out of PATH, one folder per version.
std::filesystem::path ServerProgram(const std::string& name) {
  const std::filesystem::path versions = "/usr/lib/postgresql";
  std::error_code error;
  for (const auto& version : std::filesystem::directory_iterator(versions, error)) {
    if (std::filesystem::exists(version.path() / "bin" / name)) return version.path() / "bin" / name;
  }
  return name;
}

// Runs the program in `folder` (as `user` when given) and returns its exit
// status. The folder is one the user may enter, wherever the test started.
int Run(std::vector<std::string> command, const char* user, const std::filesystem::path& folder) {
  if (user) command.insert(command.begin(), {"runuser", "-u", user, "--"});
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The result of a statement that succeeded; throws with the reason otherwise.
PGresult* Checked(PGconn* conn, PGresult* result) {
  const auto status = PQresultStatus(result);
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
  const std::string message = PQerrorMessage(conn);
  PQclear(result);
  throw std::runtime_error(message);
}

}  // namespace

PgCluster::PgCluster() {
  std::random_device random;
  root_ = std::filesystem::temp_directory_path() / ("brisknot-pg-" + std::to_string(random()));
  std::filesystem::create_directories(root_);
  const char* user = ::geteuid() == 0 ? kPostgresUser : nullptr;
  if (user) {
    const passwd* owner = ::getpwnam(user);
    if (!owner || ::chown(root_.c_str(), owner->pw_uid, owner->pw_gid) != 0) return;
  }
  const std::string data = (root_ / "data").string();
  if (Run({ServerProgram("initdb"), "-D", data, "-A", "trust", "-U", kPostgresUser, "-E", "SQL_ASCII",
           "--locale=C", "--no-sync"},
          user, root_) != 0) {
    return;
  }
  Start();
}

PgCluster::~PgCluster() {
  Stop();
  std::error_code error;
  std::filesystem::remove_all(root_, error);
}

bool PgCluster::Start() {
  // Without fsync a commit still reaches the kernel before it is answered,
  // so a stop "as a crash would" loses nothing answered, as on a real server.
  const std::string options = "-k " + root_.string() + " -p " + kPort +
                              " -c listen_addresses='' -c fsync=off"
                              " -c full_page_writes=off -c max_connections=300";
  running_ = Run({ServerProgram("pg_ctl"), "-D", (root_ / "data").string(), "-l", (root_ / "log").string(), "-o",
                  options, "-w", "-s", "start"},
                 ::geteuid() == 0 ? kPostgresUser : nullptr, root_) == 0;
  return running_;
}

void PgCluster::Stop() {
  if (!running_) return;
  Run({ServerProgram("pg_ctl"), "-D", (root_ / "data").string(), "-m", "immediate", "-s", "stop"},
      ::geteuid() == 0 ? kPostgresUser : nullptr, root_);
  running_ = false;
}

PgCluster& PgCluster::Shared() {
  static PgCluster cluster;
  return cluster;
}

std::string PgCluster::Conninfo(const std::string& database) const {
  return "host=" + root_.string() + " port=" + kPort + " user=" + kPostgresUser + " dbname=" + database;
}

std::string PgCluster::CreateDatabase() {
  const std::string name = "club" + std::to_string(++databases_);
  Execute(Conninfo("postgres"), "CREATE DATABASE " + name);
  return Conninfo(name);
}

// Never throws: a database left behind goes with the cluster.
void PgCluster::DropDatabase(const std::string& conninfo) {
  const std::string name = conninfo.substr(conninfo.rfind('=') + 1);
  try {
    Execute(Conninfo("postgres"), "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
  } catch (const std::exception&) {
  }
}

void PgCluster::Execute(const std::string& conninfo, const std::string& sql) const { Number(conninfo, sql); }

long long PgCluster::Number(const std::string& conninfo, const std::string& sql) const {
  PGconn* conn = PQconnectdb(conninfo.c_str());
  try {
    if (PQstatus(conn) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(conn));
    PGresult* result = Checked(conn, PQexec(conn, sql.c_str()));
    const long long number = PQntuples(result) > 0 ? std::atoll(PQgetvalue(result, 0, 0)) : 0;
    PQclear(result);
    PQfinish(conn);
    return number;
  } catch (...) {
    PQfinish(conn);
    throw;
  }
}

}  // namespace brisknot::server::testing
