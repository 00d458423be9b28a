#include "online/statistics/match_report.h"

#include "online/club/statistics_requests.h"

namespace brisknot::statistics {
namespace {

constexpr long long kCycleMatches = 20;

}  // namespace

std::array<long long, 12> MatchCounters(const FinishedMatch& match) {
  std::array<long long, 12> r{};
  switch (match.kind) {
    case MatchKind::kComputer:
      r[0] = 1;
      r[1] = match.match_counter % kCycleMatches == 0 ? 1 : 0;
      r[2] = match.difference > 0 ? match.difference : 0;
      r[3] = match.difference < 0 ? -static_cast<long long>(match.difference) : 0;
      break;
    case MatchKind::kLanHost:
      r[4] = match.lan_games;
      break;
    case MatchKind::kTournament:
      r[5] = match.tournament_seat == 1 ? 1 : 0;
      break;
    case MatchKind::kLanClient:
      break;
  }
  return r;
}

void ReportMatch(club::ClubLink& link, const FinishedMatch& match) {
  club::SendMatchStats(link, kStatisticsGid, MatchCounters(match));
}

}  // namespace brisknot::statistics
