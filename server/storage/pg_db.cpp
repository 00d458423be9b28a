#include "server/storage/pg_db.h"

#include <libpq-fe.h>

#include <charconv>
#include <cstdlib>

namespace brisknot::server::pg {
namespace {

constexpr const char* kDeadlockDetected = "40P01";
// Two transactions inserting the same key: the loser, run again, sees the
// winner's row.
constexpr const char* kUniqueViolation = "23505";

[[noreturn]] void Fail(pg_conn* conn, pg_result* result) {
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  std::string message = result ? PQresultErrorMessage(result) : PQerrorMessage(conn);
  std::string sqlstate = state ? state : "";
  PQclear(result);
  throw Error(message, sqlstate);
}

}  // namespace

bool Error::Retryable() const {
  return sqlstate_ == kDeadlockDetected || sqlstate_ == kUniqueViolation;
}

Param::Param(double value) {
  char buffer[32];
  // The shortest text that reads back as the same double.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  text.assign(buffer, end);
}

Rows::~Rows() { PQclear(result_); }
int Rows::Count() const { return PQntuples(result_); }
long long Rows::Changed() const { return std::atoll(PQcmdTuples(result_)); }
bool Rows::Null(int row, int column) const { return PQgetisnull(result_, row, column) == 1; }
long long Rows::Int(int row, int column) const { return std::atoll(PQgetvalue(result_, row, column)); }
double Rows::Real(int row, int column) const { return std::strtod(PQgetvalue(result_, row, column), nullptr); }
std::string Rows::Text(int row, int column) const {
  return std::string(PQgetvalue(result_, row, column), static_cast<std::size_t>(PQgetlength(result_, row, column)));
}

Connection::Connection(const std::string& conninfo) : conn_(PQconnectdb(conninfo.c_str())) {
  if (PQstatus(conn_) != CONNECTION_OK) {
    const std::string message = PQerrorMessage(conn_);
    PQfinish(conn_);
    throw Error(message, "");
  }
  // The club's texts are Windows-1251 bytes; a database in another encoding
  // converts them both ways.
  if (PQsetClientEncoding(conn_, "WIN1251") != 0) {
    const std::string message = PQerrorMessage(conn_);
    PQfinish(conn_);
    throw Error(message, "");
  }
  // Notices ("relation already exists, skipping") are for a person at a console.
  PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
}

Connection::~Connection() { PQfinish(conn_); }

Rows Connection::Check(pg_result* result) {
  const auto status = PQresultStatus(result);
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return Rows(result);
  // A failure without the server's code is the connection's own (the server
  // went away), even while libpq still calls the connection open.
  if (!result || !PQresultErrorField(result, PG_DIAG_SQLSTATE)) lost_ = true;
  Fail(conn_, result);
}

Rows Connection::Run(const char* sql, std::initializer_list<Param> params) {
  auto found = prepared_.find(sql);
  if (found == prepared_.end()) {
    const std::string name = "s" + std::to_string(prepared_.size());
    Check(PQprepare(conn_, name.c_str(), sql, 0, nullptr));
    found = prepared_.emplace(sql, name).first;
  }
  std::vector<const char*> values;
  values.reserve(params.size());
  for (const Param& param : params) values.push_back(param.text.c_str());
  return Check(PQexecPrepared(conn_, found->second.c_str(), static_cast<int>(values.size()), values.data(), nullptr,
                              nullptr, 0));
}

void Connection::Execute(const char* sql) { Check(PQexec(conn_, sql)); }

void Connection::Lock(long long key) { Run("SELECT pg_advisory_xact_lock($1)", {key}); }

// Called while unwinding: an error here must not throw again.
void Connection::RollbackQuietly() { PQclear(PQexec(conn_, "ROLLBACK")); }

bool Connection::Broken() const { return lost_ || PQstatus(conn_) != CONNECTION_OK; }

}  // namespace brisknot::server::pg
