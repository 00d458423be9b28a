#pragma once

#include <filesystem>
#include <string>

namespace brisknot::server::testing {

// A throwaway PostgreSQL cluster in a temporary folder, reached over a Unix
// socket there. Run as the "postgres" user when the test runs as root (the
// server refuses root); stopped and removed on destruction.
class PgCluster {
 public:
  PgCluster();
  ~PgCluster();
  PgCluster(const PgCluster&) = delete;

  // The one cluster of this test program, started on first use.
  static PgCluster& Shared();

  bool running() const { return running_; }
  // Starts the stopped cluster again; stops it at once, as a crash would.
  bool Start();
  void Stop();
  // A new empty database; returns its connection string.
  std::string CreateDatabase();
  void DropDatabase(const std::string& conninfo);
  // The first column of the first row of `sql` on the database, as a number.
  long long Number(const std::string& conninfo, const std::string& sql) const;

 private:
  std::string Conninfo(const std::string& database) const;
  void Execute(const std::string& conninfo, const std::string& sql) const;

  std::filesystem::path root_;
  bool running_ = false;
  int databases_ = 0;
};

}  // namespace brisknot::server::testing
