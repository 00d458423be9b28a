/*
 * Checks that a TableViewFanout passes each TableView call on to every listener added to it, in
 * the order they were added, by having two recorders append to one shared log.
 */
#include "engine/table_view_fanout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brisknot::engine {
namespace {

class Recorder : public TableView {
 public:
  // The log is held by reference, so both recorders write into one vector and its order shows how
  // calls are interleaved across listeners; the vector must outlive the recorders.
  Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void SetPlayTimerRunning(bool running) override { log_.push_back(name_ + (running ? " timer on" : " timer off")); }
  void DrawHand(Seat seat, bool face_up) override {
    log_.push_back(name_ + " hand " + std::to_string(static_cast<int>(seat)) + (face_up ? " up" : " down"));
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

TEST(TableViewFanoutTest, EveryListenerHearsEveryCallInOrder) {
  std::vector<std::string> log;
  Recorder table("table", log);
  Recorder timer("timer", log);
  TableViewFanout fanout;
  fanout.Add(table);
  fanout.Add(timer);
  TableView& view = fanout;
  view.SetPlayTimerRunning(true);
  view.DrawHand(Seat::Opponent, false);
  view.Announce(Happening::CardTaken);  // nobody listens: nothing happens
  // Each call reaches "table" before "timer", as they were added, and the first call reaches both
  // before the second call starts.
  EXPECT_EQ(log, (std::vector<std::string>{"table timer on", "timer timer on", "table hand 1 down",
                                           "timer hand 1 down"}));
}

}  // namespace
}  // namespace brisknot::engine
