#pragma once

#include <string_view>

namespace brisknot::server {

// Where the addresses each account has logged in from with its password are
// kept, so the password throttle still knows them after a restart and on
// every instance of a shared database.
class KnownAddresses {
 public:
  virtual ~KnownAddresses() = default;
  virtual bool Knows(std::string_view account, std::string_view address) = 0;
  virtual void Remember(std::string_view account, std::string_view address) = 0;
};

}  // namespace brisknot::server
