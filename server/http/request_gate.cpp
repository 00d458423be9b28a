/*
 * A first-come, first-served counting gate: Enter takes a free place or queues a waiter with its
 * own condition variable, and Leave hands its place straight to the head of the queue.
 */
#include "server/http/request_gate.h"

namespace brisknot::server {

void RequestGate::Enter() {
  std::unique_lock lock(mutex_);
  // A free place is taken only while no one queues, so a newcomer never overtakes waiters.
  if (free_ > 0 && queue_.empty()) {
    --free_;
    return;
  }
  // The waiter lives on the waiting thread's stack; it stays valid because Leave pops it before
  // admitting it, and Enter returns only once admitted.
  Waiter self;
  queue_.push_back(&self);
  self.turn.wait(lock, [&self] { return self.admitted; });
}

// The place passes straight to the longest waiting request.
void RequestGate::Leave() {
  std::lock_guard lock(mutex_);
  if (queue_.empty()) {
    ++free_;
    return;
  }
  Waiter* next = queue_.front();
  queue_.pop_front();
  next->admitted = true;
  // free_ is not raised, because the place never becomes free between the two requests.
  next->turn.notify_one();
}

std::size_t RequestGate::Waiting() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace brisknot::server
