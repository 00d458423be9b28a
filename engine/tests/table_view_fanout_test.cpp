#include "net/table_events_fanout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brisknot::net {
namespace {

class Recorder : public engine::TableEvents {
 public:
  Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void ReportKnock(int slot) override { log_.push_back(name_ + " knock " + std::to_string(slot)); }
  void DrawHand(engine::Seat seat, bool face_up) override {
    log_.push_back(name_ + " hand " + std::to_string(static_cast<int>(seat)) + (face_up ? " up" : " down"));
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

TEST(TableEventsFanoutTest, EveryListenerHearsEveryCallInOrder) {
  std::vector<std::string> log;
  Recorder table("table", log);
  Recorder link("link", log);
  TableEventsFanout fanout;
  fanout.Add(table);
  fanout.Add(link);
  engine::TableEvents& events = fanout;
  events.ReportKnock(7);
  events.DrawHand(engine::Seat::Opponent, false);
  events.PlaySound("WHodsDo");  // nobody listens: nothing happens
  EXPECT_EQ(log, (std::vector<std::string>{"table knock 7", "link knock 7", "table hand 1 down", "link hand 1 down"}));
}

}  // namespace
}  // namespace brisknot::net
