#include "online/statistics/start_report.h"

#include "online/club/statistics_requests.h"
#include "online/statistics/match_report.h"

namespace brisknot::statistics {

void ReportStart(club::ClubLink& link, bool idd_marker, settings::SettingsStore& store,
                 const std::function<void()>& write_settings) {
  if (!idd_marker) {
    const bool unique = !store.Get().uniqueStartReported;
    const bool acknowledged = club::SendLaunch(link, kStatisticsGid, "1", unique ? "1" : "0");
    if (unique && acknowledged) store.Change([](settings::Settings& s) { s.uniqueStartReported = true; });
  }
  write_settings();
}

}  // namespace brisknot::statistics
