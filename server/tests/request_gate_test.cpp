/*
 * Tests a gate that lets a fixed number of callers run their work at once and makes the rest wait.
 * The first test fills every place with holder requests that block on a latch, then queues three
 * more requests one at a time, opens the latch and checks the peak number inside, the count of
 * runs and, with one place, the order they ran in. The second test checks that work which throws
 * still gives its place back. WaitUntilQueued spins on Waiting() so each request is queued before
 * the next one starts.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

#include "server/http/request_gate.h"

namespace brisknot::server {
namespace {

// Busy-waits with yield; starting the next request only after this makes the arrival order fixed.
void WaitUntilQueued(const RequestGate& gate, std::size_t count) {
  while (gate.Waiting() < count) std::this_thread::yield();
}

// Requests beyond the places wait; as places are given back the waiting ones
// go in the order they came (seen exactly with one place).
TEST(RequestGate, LetsAFewThroughAndTheRestInTheirOrder) {
  for (const unsigned places : {1u, 2u}) {
    RequestGate gate(places);
    std::latch release_holders(1);
    std::atomic<int> inside = 0;
    std::atomic<int> most_inside = 0;
    std::mutex order_mutex;
    std::vector<int> order;
    auto request = [&](int id, bool hold) {
      return [&, id, hold] {
        gate.Through([&] {
          const int now = ++inside;
          int seen = most_inside.load();
          // Raises most_inside to `now` unless another thread already stored a higher peak; a
          // failed exchange reloads `seen`, so the loop ends as soon as the stored peak is at
          // least `now`.
          while (now > seen && !most_inside.compare_exchange_weak(seen, now)) {
          }
          {
            std::lock_guard lock(order_mutex);
            order.push_back(id);
          }
          if (hold) release_holders.wait();
          --inside;
          return 0;
        });
      };
    };
    std::vector<std::jthread> threads;
    for (unsigned holder = 0; holder < places; ++holder) threads.emplace_back(request(0, true));
    while (inside < static_cast<int>(places)) std::this_thread::yield();
    for (int id = 1; id <= 3; ++id) {
      threads.emplace_back(request(id, false));
      WaitUntilQueued(gate, static_cast<std::size_t>(id));
    }
    release_holders.count_down();
    threads.clear();  // joins

    EXPECT_EQ(most_inside.load(), static_cast<int>(places));
    ASSERT_EQ(order.size(), places + 3);
    // With two places the holders and the queued requests can run side by side, so the order is
    // checked only for one place: holder 0, then 1, 2, 3.
    if (places == 1) {
      EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    }
    EXPECT_EQ(gate.Waiting(), 0u);
  }
}

TEST(RequestGate, GivesItsPlaceBackWhenTheWorkThrows) {
  RequestGate gate(1);
  EXPECT_THROW(gate.Through([]() -> int { throw std::runtime_error("bad request"); }), std::runtime_error);
  EXPECT_EQ(gate.Through([] { return 7; }), 7) << "the only place is free again";
}

}  // namespace
}  // namespace brisknot::server
