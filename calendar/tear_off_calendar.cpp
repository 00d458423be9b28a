#include "calendar/tear_off_calendar.h"

namespace brisknot::calendar {

void TearOffCalendar::Build(const CivilDate& today, words::Language language) {
  language_ = language;
  pages_ = BuildDayPages(today, language);
  rightPage_ = kFirstRightPage;
}

TearOffCalendar::Tick TearOffCalendar::OnPageTimer(const CivilDate& now) {
  if (!(now == pages_.date)) {
    Build(now, language_);
    return Tick::kRebuilt;
  }
  rightPage_ = rightPage_ + 1 < int(pages_.pages.size()) ? rightPage_ + 1 : kFirstRightPage;
  return Tick::kTurned;
}

}  // namespace brisknot::calendar
