// The addresses accounts logged in from.

#include "server/storage/sqlite_storage.h"

namespace brisknot::server {

using sqlite::Transaction;

bool SqliteStorage::IsKnownAddress(std::string_view nick, std::string_view address) {
  auto db = pool_.Borrow();
  return db->Prepare("SELECT 1 FROM known_addresses WHERE nick = ? AND address = ?").Bind(1, nick).Bind(2, address).Step();
}

void SqliteStorage::RememberAddress(std::string_view nick, std::string_view address, long long now_ms, int kept) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Write);
  db->Prepare("INSERT INTO known_addresses (nick, address, last_ms) VALUES (?, ?, ?) "
              "ON CONFLICT (nick, address) DO UPDATE SET last_ms = excluded.last_ms")
      .Bind(1, nick).Bind(2, address).Bind(3, now_ms)
      .Run();
  db->Prepare("DELETE FROM known_addresses WHERE nick = ? AND address NOT IN "
              "(SELECT address FROM known_addresses WHERE nick = ? ORDER BY last_ms DESC LIMIT ?)")
      .Bind(1, nick).Bind(2, nick).Bind(3, static_cast<long long>(kept))
      .Run();
  transaction.Commit();
}

}  // namespace brisknot::server
