#pragma once

#include "server/auth/known_addresses.h"
#include "server/storage/storage.h"

namespace brisknot::server {

// The accounts' known addresses in the club's storage: the newest few of
// each account, stamped with the wall clock's time of the login.
class StoredKnownAddresses : public KnownAddresses {
 public:
  explicit StoredKnownAddresses(Storage& storage) : storage_(storage) {}
  bool Knows(std::string_view account, std::string_view address) override;
  void Remember(std::string_view account, std::string_view address) override;

 private:
  Storage& storage_;
};

}  // namespace brisknot::server
