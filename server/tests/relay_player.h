#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"

namespace brisknot::server::testing {

// A tournament seat played by the engine's own decisions over a real TCP
// connection to the relay, as the game would: it frames its moves, reads
// the relay's stream and drives its Game from the records.
class RelayPlayer : public engine::MoveReports {
 public:
  RelayPlayer(int table, int seat);
  ~RelayPlayer() override;

  bool Connect(int port);
  // Reads what has arrived and makes this seat's next move, if any.
  void Pump();
  void SendRecord(const std::string& payload);
  void SendLeave();
  void Close();

  int fd() const { return fd_; }
  bool closed_by_relay() const { return closed_by_relay_; }
  bool match_closed() const { return game_.state().phase == engine::Phase::MatchClosed; }
  int deals() const { return deals_; }
  // The first byte of every "a"/"T" record received.
  const std::string& notices() const { return notices_; }
  int chat_lines() const { return chat_lines_; }
  int moves_heard() const { return moves_heard_; }
  const engine::DealState& state() const { return game_.state(); }
  bool played_on = true;  // false: the seat stops making moves
  bool sums_up = true;    // false: the first seat leaves a decided match as it stands
  // The first seat's way out of a match: the result record, and the
  // connection closed at once behind its last records.
  bool sends_result = true;
  bool closes_after_summing_up = false;

  void ReportMove(const engine::Move& move, engine::CardCode card) override;

 private:
  void Read();
  void OnRecord(const std::string& record);
  bool Move();
  void Play(const engine::Move& move);

  int table_;
  int seat_;
  int fd_ = -1;
  engine::TableView view_;  // nothing is shown
  engine::Game game_;
  std::string buffer_;
  std::string notices_;
  int chat_lines_ = 0;
  int moves_heard_ = 0;
  int deals_ = 0;
  bool closed_by_relay_ = false;
  bool asked_next_deal_ = false;
};

// Pumps the players until `done` holds; false after the deadline.
bool PlayUntil(const std::vector<RelayPlayer*>& players, const std::function<bool()>& done,
               std::chrono::milliseconds deadline = std::chrono::milliseconds(20000));

}  // namespace brisknot::server::testing
