#pragma once

#include <memory>

#include "engine/table_view_fanout.h"
#include "shell/matches/match.h"

namespace brisknot::shell {

// What a game at the table shows itself to: the table, the deal recording,
// and the play timer of the match that holds the game.
class MatchView : public engine::TableViewFanout {
 public:
  explicit MatchView(const std::unique_ptr<Match>& match) : match_(match) {}

  void SetPlayTimerRunning(bool running) override {
    TableViewFanout::SetPlayTimerRunning(running);
    if (match_) match_->SetPlayTimerRunning(running);
  }

 private:
  const std::unique_ptr<Match>& match_;
};

}  // namespace brisknot::shell
