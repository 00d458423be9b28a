#pragma once

#include <QString>

namespace brisknot::table {

// Which matches count rounds in a series: LAN and rated online matches play a
// series of one; a tournament game counts only the series.
enum class SeriesKind { kNone, kSeries, kTournament };

// The balloon over the deal counter: its title, the member's match count (the
// current match included), the match's place in the club cycle and, where a
// series is played, its place in the series. Rich text, one line per entry.
QString DealCounterHint(int matchCount, int cycleLength, SeriesKind series);

}  // namespace brisknot::table
