#pragma once

#include <array>
#include <string>

#include "online/club/club_link.h"
#include "online/club/records.h"

// The statistics service: world statistics, the start report, "I like this
// game" and the end-of-match counters.
namespace brisknot::club {

struct StatsRead {
  bool ok = false;
  TQelStat stat;
};
StatsRead ReadStats(ClubLink& link, int gid);

bool SendLaunch(ClubLink& link, int gid, const std::string& stat1, const std::string& stat2);
bool SendLike(ClubLink& link, int gid, const std::string& stat3, const std::string& stat4);
bool SendMatchStats(ClubLink& link, int gid, const std::array<long long, 12>& counters);

}  // namespace brisknot::club
