#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace brisknot::server {

// Keeps account creation from flooding the club. Each address may create a
// few accounts at once and one more every while after that; and only a few
// new accounts' password hashes are worked out at a time: a creation that
// finds them all busy is refused at once rather than waiting, so the
// request threads stay free for cheap requests.
class CreationGate {
 public:
  struct Rules {
    int burst = 50;                     // accounts an address may create at once
    long long refill_ms = 6 * 60'000;   // then one more every this long
    int hashes_at_once = 1;
  };

  // Held while the admitted creation hashes its password.
  class Ticket {
   public:
    explicit Ticket(CreationGate& gate) : gate_(&gate) {}
    Ticket(Ticket&& other) noexcept : gate_(other.gate_) { other.gate_ = nullptr; }
    Ticket(const Ticket&) = delete;
    ~Ticket();

   private:
    CreationGate* gate_;
  };

  explicit CreationGate(Rules rules);

  // A ticket when `address` may create an account now and a hashing place
  // is free; counts the creation against the address.
  std::optional<Ticket> Admit(std::string_view address, long long now_ms);

 private:
  struct Allowance {
    double accounts;  // creations left, refilled over time up to the burst
    long long at_ms;
  };
  double AccountsLeft(const Allowance& allowance, long long now_ms) const;
  void ForgetFull(long long now_ms);

  const Rules rules_;
  std::mutex mutex_;
  int hashing_ = 0;
  std::unordered_map<std::string, Allowance> allowances_;
  std::size_t sweep_at_;  // the count of addresses at which full ones are forgotten
};

// How many passwords are hashed at once for new accounts: half the cores,
// and at least one of the `workers` request threads left for the rest.
int HashesAtOnce(int workers);

}  // namespace brisknot::server
