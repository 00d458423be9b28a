#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace brisknot::server {

// Counts the open connections of each address, so one address cannot take
// every connection the process can hold. A cap of 0 counts nothing.
class AddressCap {
 public:
  // Held for as long as the connection is open.
  class Ticket {
   public:
    Ticket(AddressCap& cap, std::string address) : cap_(cap), address_(std::move(address)) {}
    ~Ticket() { cap_.Release(address_); }
    Ticket(const Ticket&) = delete;

   private:
    AddressCap& cap_;
    std::string address_;
  };

  explicit AddressCap(std::size_t cap) : cap_(cap) {}

  // Nothing when the address already holds `cap` connections.
  std::unique_ptr<Ticket> Admit(const std::string& address);

 private:
  void Release(const std::string& address);

  const std::size_t cap_;
  std::mutex mutex_;
  std::map<std::string, std::size_t> open_;
};

}  // namespace brisknot::server
