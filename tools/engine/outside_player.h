#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

#include "duel_seat.h"

namespace brisknot::tools {

// A program that plays over the line protocol on its standard input and
// output, run through the shell. Every answer has a deadline; a program that
// misses it, closes its output, or answers what cannot be read is stopped,
// fails its match, and is started anew for the next one.
class OutsidePlayer : public DuelSeat {
 public:
  OutsidePlayer(std::string command, std::chrono::milliseconds time_limit);
  ~OutsidePlayer() override;
  OutsidePlayer(const OutsidePlayer&) = delete;
  OutsidePlayer& operator=(const OutsidePlayer&) = delete;

  std::optional<engine::Decision> Decide(const engine::SeatSight& sight, std::string& failure) override;

 private:
  bool Start(std::string& failure);
  void Stop();
  // Stops a program that stopped talking; says how it ended if it did.
  std::string Gone(const std::string& otherwise);
  bool Send(const std::string& line, std::string& failure);
  // The next line, read by the deadline; nothing on failure.
  std::optional<std::string> Receive(std::string& failure);

  std::string command_;
  std::chrono::milliseconds time_limit_;
  pid_t child_ = -1;
  int to_child_ = -1;
  int from_child_ = -1;
  std::string buffer_;  // what came after the last line read
};

}  // namespace brisknot::tools
