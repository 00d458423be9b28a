#pragma once

#include <string>
#include <string_view>

#include "engine/game.h"

namespace brisknot::server::relay {

// The game at one table as the relay sees it: every record of either seat
// is played on the engine before it goes anywhere, so only moves the rules
// allow reach the other seat, and the result is the one the cards gave. The
// engine sits where the first seat sits: seat 1 is its local player.
class TableReferee {
 public:
  enum class Call {
    Pass,      // a move of the game: the other seat hears it
    NextDeal,  // the first seat asks for the next deal
    Result,    // the match is summed up: record the engine's result
    Quiet,     // harmless, and nothing for the other seat
    Foul,      // against the rules or the turn: the sender forfeits
  };
  struct Judgement {
    Call call;
    std::string_view why;  // for a foul, or a refused result record
  };

  explicit TableReferee(engine::RulesVariant variant);

  // The relay's deal record, sent to both seats: the first of a new match,
  // or the next deal once the last one was scored.
  void Deal(std::string_view deal_record);
  // A record of `seat` (1 or 2) other than chat, time-out and leave.
  Judgement Judge(int seat, std::string_view payload);

  // The cards have decided the match, whether or not it was summed up.
  bool Decided() const;
  bool SummedUp() const;
  // The first seat's match points minus the second's.
  long long FirstSeatPoints() const;

 private:
  Judgement PlayMove(int seat, std::string_view payload);
  void Play(const engine::Move& move);

  engine::TableView view_;  // nothing is drawn
  engine::Game game_;
  engine::RulesVariant variant_;
  bool dealt_ = false;
};

}  // namespace brisknot::server::relay
