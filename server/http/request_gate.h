#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

namespace brisknot::server {

// Every connection has a thread of its own, but only a few requests are
// worked on at once, in the order they came. With one runnable thread per
// connection the scheduler would share the cores among all of them, and a
// request (or a writer holding the database) would wait behind every other
// one for its turn: the slowest replies would take many times the usual.
class RequestGate {
 public:
  explicit RequestGate(unsigned places) : free_(places) {}
  RequestGate(const RequestGate&) = delete;

  template <typename Work>
  auto Through(Work&& work) {
    Enter();
    struct Leaving {
      RequestGate& gate;
      ~Leaving() { gate.Leave(); }
    } leaving{*this};
    return work();
  }

  std::size_t Waiting() const;

 private:
  struct Waiter {
    std::condition_variable turn;
    bool admitted = false;
  };

  void Enter();
  void Leave();

  mutable std::mutex mutex_;
  unsigned free_;
  std::deque<Waiter*> queue_;
};

}  // namespace brisknot::server
