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
      {1, SeriesKind::kNone, "Total number of games: 1<br>Round number in the current cycle: 1 / 20"},
      {40, SeriesKind::kNone, "Total number of games: 40<br>Round number in the current cycle: 20 / 20"},
      {41, SeriesKind::kSeries,
       "Total number of games: 41<br>Round number in the current cycle: 1 / 20<br>"
       "Round number in the current session: 1 / 1"},
      {7, SeriesKind::kTournament, "Total number of games: 7<br>Round number in the current session: 1 / 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(DealCounterHint(c.matches, 20, c.series), title + c.lines) << c.matches;
}

TEST(DealCounterHint, NamesTheComputersLevelInTheLanguageShown) {
  words::SetCurrentLanguage(words::Language::German);
  EXPECT_TRUE(DealCounterHint(3, 20, SeriesKind::kNone, words::MessageId::LevelExpert)
                  .endsWith("<br>Computer: Experte"));
  words::SetCurrentLanguage(words::Language::English);
  EXPECT_TRUE(DealCounterHint(3, 20, SeriesKind::kNone, words::MessageId::LevelBeginner)
                  .endsWith("Round number in the current cycle: 3 / 20<br>Computer: Beginner"));
}

}  // namespace
}  // namespace brisknot::table
