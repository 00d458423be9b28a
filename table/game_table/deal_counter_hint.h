#pragma once

#include <QString>

#include <optional>

#include "settings/words/message_id.h"

namespace brisknot::table {

// Which matches count rounds in a series: LAN and rated online matches play a
// series of one; a tournament game counts only the series.
enum class SeriesKind { kNone, kSeries, kTournament };

// The balloon over the deal counter: its title, the member's match count (the
// current match included), the match's place in the club cycle and, where a
// series is played, its place in the series; against the computer, the level
// it plays at (the level's name). Rich text, one line per entry.
QString DealCounterHint(int matchCount, int cycleLength, SeriesKind series,
                        std::optional<words::MessageId> computerLevel = std::nullopt);

}  // namespace brisknot::table
