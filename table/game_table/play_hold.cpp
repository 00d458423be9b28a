#include "table/game_table/play_hold.h"

#include <utility>

namespace brisknot::table {

void PlayHold::End() {
  if (holds_ > 0) --holds_;
  // A sound that ends while a kept click is carried out (one not heard at
  // all) leaves the next click to the loop below.
  if (carrying_out_) return;
  carrying_out_ = true;
  while (!Holding() && !waiting_.empty()) {
    const std::function<void()> input = std::move(waiting_.front());
    waiting_.pop_front();
    input();
  }
  carrying_out_ = false;
}

void PlayHold::Run(std::function<void()> input) {
  if (Holding()) return waiting_.push_back(std::move(input));
  input();
}

}  // namespace brisknot::table
