#include "online/statistics/like_report.h"

#include "online/club/statistics_requests.h"
#include "online/statistics/match_report.h"
#include "platform/codepage.h"

namespace brisknot::statistics {

bool NeedsNickForLike(const settings::Settings& settings) { return settings.nick == "Incognito"; }

bool SendTheLike(club::ClubLink& link, settings::SettingsStore& store) {
  const auto nick = platform::Utf8ToCp1251(store.Get().nick);
  if (!nick || !club::SendLike(link, kStatisticsGid, "1", *nick)) return false;
  store.Change([](settings::Settings& s) { s.likeSent = true; });
  return true;
}

}  // namespace brisknot::statistics
