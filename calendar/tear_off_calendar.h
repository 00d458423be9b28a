#pragma once

#include "calendar/calendar_pages.h"

namespace brisknot::calendar {

// The menu's two calendar pictures over time: the left one shows the date
// page; the right one starts at the year page and turns to the next page on
// every tick of the page timer, back to the year page after the last. A tick
// on a new day builds the new day's pages instead.
class TearOffCalendar {
 public:
  enum class Tick { kTurned, kRebuilt };

  void Build(const CivilDate& today, words::Language language);
  Tick OnPageTimer(const CivilDate& now);

  const DayPages& Pages() const { return pages_; }
  const CalendarPage& LeftPage() const { return pages_.pages[0]; }
  const CalendarPage& RightPage() const { return pages_.pages[std::size_t(rightPage_)]; }
  int RightPageIndex() const { return rightPage_; }

 private:
  static constexpr int kFirstRightPage = 1;

  words::Language language_ = words::Language::English;
  DayPages pages_;
  int rightPage_ = kFirstRightPage;
};

}  // namespace brisknot::calendar
