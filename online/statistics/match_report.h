#pragma once

#include <array>

#include "online/club/club_link.h"

// The end-of-match counters of the world statistics.
namespace brisknot::statistics {

inline constexpr int kStatisticsGid = 810;

enum class MatchKind {
  kComputer,  // a rated online match counts as one too
  kLanHost,
  kLanClient,
  kTournament,
};

struct FinishedMatch {
  MatchKind kind = MatchKind::kComputer;
  int difference = 0;          // the match's points, negative when lost
  long long match_counter = 0;  // the member's matches, this one counted
  int lan_games = 0;           // the games agreed for a LAN match
  int tournament_seat = 1;     // 1 or 2
};

// R1 to R12: against the computer a match, a completed 20-match cycle and
// the points won or lost; the LAN host the games agreed; seat 1 of a
// tournament table one game. A LAN client and seat 2 report nothing.
std::array<long long, 12> MatchCounters(const FinishedMatch& match);

// Sends the counters to the club; the reply is not used.
void ReportMatch(club::ClubLink& link, const FinishedMatch& match);

}  // namespace brisknot::statistics
