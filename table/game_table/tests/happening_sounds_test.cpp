#include "table/game_table/happening_sounds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace brisknot::table {
namespace {

using engine::Happening;

TEST(HappeningSoundsTest, EveryHappeningHasItsSound) {
  const struct {
    Happening happening;
    std::string_view sound;
  } cases[] = {
      {Happening::Dealt, "WTasoKo"},          {Happening::CardSelected, "SDing00"},
      {Happening::CardDeselected, "SDing0N"}, {Happening::CardTaken, "WHodsDo"},
      {Happening::CardDiscarded, "WHodsDo"},  {Happening::MeldsGrew, "SPoziti"},
      {Happening::KnockPossible, "SGGetKn"},  {Happening::Knocked, "SGKnock"},
      {Happening::WrongMove, "WWrongs"},      {Happening::DeadDeal, "WNichya"},
      {Happening::GinScored, "WPlMore"},      {Happening::OpponentScored, "WKoBadX"},
      {Happening::LocalScored, "WKoGutX"},    {Happening::MatchLost, "WKoBads"},
      {Happening::MatchWon, "WKoGood"},
  };
  std::set<Happening> covered;
  for (const auto& c : cases) {
    EXPECT_EQ(HappeningSound(c.happening), c.sound) << "happening " << static_cast<int>(c.happening);
    covered.insert(c.happening);
  }
  for (const Happening happening : engine::kAllHappenings) {
    EXPECT_TRUE(covered.contains(happening)) << "no case for happening " << static_cast<int>(happening);
  }
}

}  // namespace
}  // namespace brisknot::table
