#include "table/game_table/happening_sounds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace brisknot::table {
namespace {

using engine::Happening;

TEST(HappeningSoundsTest, EveryHappeningHasItsSoundAndTheTakesDiscardsAndGinAreHeardOut) {
  const struct {
    Happening happening;
    std::string_view sound;
    bool heard_to_the_end;
  } cases[] = {
      {Happening::Dealt, "WTasoKo", false},         {Happening::CardSelected, "SDing00", false},
      {Happening::CardDeselected, "SDing0N", false}, {Happening::CardTaken, "WHodsDo", true},
      {Happening::CardDiscarded, "WHodsDo", true},   {Happening::MeldsGrew, "SPoziti", false},
      {Happening::KnockPossible, "SGGetKn", false},  {Happening::Knocked, "SGKnock", false},
      {Happening::WrongMove, "WWrongs", false},      {Happening::DeadDeal, "WNichya", false},
      {Happening::GinScored, "WPlMore", true},       {Happening::OpponentScored, "WKoBadX", false},
      {Happening::LocalScored, "WKoGutX", false},    {Happening::MatchLost, "WKoBads", false},
      {Happening::MatchWon, "WKoGood", false},
  };
  std::set<Happening> covered;
  for (const auto& c : cases) {
    EXPECT_EQ(HappeningSound(c.happening), c.sound) << "happening " << static_cast<int>(c.happening);
    EXPECT_EQ(HeardToTheEnd(c.happening), c.heard_to_the_end) << "happening " << static_cast<int>(c.happening);
    covered.insert(c.happening);
  }
  for (const Happening happening : engine::kAllHappenings) {
    EXPECT_TRUE(covered.contains(happening)) << "no case for happening " << static_cast<int>(happening);
  }
}

}  // namespace
}  // namespace brisknot::table
