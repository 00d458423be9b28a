/*
 * Builds the deal counter's rich-text balloon from word-table labels, escaping each line before
 * joining the lines under a bold title.
 */
#include "table/game_table/deal_counter_hint.h"

#include <QStringList>

#include "settings/words/words.h"

namespace brisknot::table {
namespace {

using words::MessageId;

QString Line(MessageId label, const QString& value) {
  return QString::fromUtf8(words::Word(label)) + " " + value;
}

QString OutOf(int position, int length) { return QStringLiteral("%1 / %2").arg(position).arg(length); }

}  // namespace

QString DealCounterHint(int matchCount, int cycleLength, SeriesKind series,
                        std::optional<words::MessageId> computerLevel) {
  QStringList lines{Line(MessageId::TotalGames, QString::number(matchCount))};
  if (series != SeriesKind::kTournament) {
    // The place in the cycle wraps, and a full cycle shows as its last place: 24 matches in a
    // cycle of 12 give 12 / 12, and 25 give 1 / 12.
    const int inCycle = matchCount % cycleLength;
    lines << Line(MessageId::RoundNumberInCycle, OutOf(inCycle == 0 ? cycleLength : inCycle, cycleLength));
  }
  // A series is a single match: the "Number of games:" choice stays at one.
  if (series != SeriesKind::kNone) lines << Line(MessageId::RoundNumberInSession, OutOf(1, 1));
  if (computerLevel) lines << Line(MessageId::ComputerLevelLabel, QString::fromUtf8(words::Word(*computerLevel)));
  // Escaped after assembly, so a label or level name containing < or & shows as text rather than
  // markup.
  for (QString& line : lines) line = line.toHtmlEscaped();
  return "<b>" + QString::fromUtf8(words::Word(MessageId::CurrentGame)).toHtmlEscaped() + "</b><br>" +
         lines.join("<br>");
}

}  // namespace brisknot::table
