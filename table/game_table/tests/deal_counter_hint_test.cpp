#include <gtest/gtest.h>

#include "settings/words/words.h"
#include "table/game_table/deal_counter_hint.h"

namespace brisknot::table {
namespace {

TEST(DealCounterHint, CountsTheMatchInTheCycleAndTheSeries) {
  words::SetCurrentLanguage(words::Language::English);
  const QString title = "<b>Current game</b><br>";
  struct Case {
    int matches;
    SeriesKind series;
    QString lines;
  };
  const Case cases[] = {
      {1, SeriesKind::kNone, "General number of game: 1<br>Number of round in a current cycle: 1 / 20"},
      {40, SeriesKind::kNone, "General number of game: 40<br>Number of round in a current cycle: 20 / 20"},
      {41, SeriesKind::kSeries,
       "General number of game: 41<br>Number of round in a current cycle: 1 / 20<br>"
       "Number of round in a current session: 1 / 1"},
      {7, SeriesKind::kTournament, "General number of game: 7<br>Number of round in a current session: 1 / 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(DealCounterHint(c.matches, 20, c.series), title + c.lines) << c.matches;
}

}  // namespace
}  // namespace brisknot::table
