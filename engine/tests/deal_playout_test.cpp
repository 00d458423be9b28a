/*
 * Checks the fast playout against table scoring. The cases cover a knock scored from either seat,
 * a seat that knocks even with a short stock, a deal that ends dead, and a short deal where both
 * seats play as the standard player.
 */
#include "engine/deal_playout.h"

#include <gtest/gtest.h>

#include "engine/tests/test_hands.h"

namespace brisknot::engine {
namespace {

CardSet Cards(const std::string& text) { return CardsOf(testing::HandOf(text)); }

PlayoutDeal DealOf(const std::string& seat0, const std::string& seat1, bool double_deal = false) {
  PlayoutDeal deal;
  deal.hands = {Cards(seat0), Cards(seat1)};
  deal.double_deal = double_deal;
  return deal;
}

TEST(DealPlayoutTest, AKnockScoresAsTheTableScoresIt) {
  struct Case {
    const char* knocker;
    const char* defender;
    bool double_deal;
    int knocker_gain;
    const char* why;
  };
  // The defender's cards count 74. In the first case, laying off the ten of clubs and the four of
  // hearts leaves 60 against 5. In the undercut, the knocker's 8 loses to 5.
  const Case cases[] = {
      {"AH 2H 3H 4C 4D 4S 7C 8C 9C 5S", "TC 4H JD QS KH 9D 2S 6S 8H 5D", false, 60 - 5,
       "the ten of clubs and the four of hearts are laid off"},
      {"AH 2H 3H 4C 4D 4S 7C 8C 9C TC", "JC 4H JD QS KH 9D 2S 6S 8H 5D", false, 74 + 25, "nothing is laid off on gin"},
      {"AH 2H 3H 4C 4D 4S 7C 8C 9C TC", "JC 4H JD QS KH 9D 2S 6S 8H 5D", true, 2 * (74 + 25), "a doubled deal"},
      {"AH 2H 3H 4C 4D 4S 7C 8C 9C 8S", "5H 6H 7H JS QS KS 2D 3D 4D 5C", false, -(8 - 5 + 25), "an undercut"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // With the seats swapped and seat 1 knocking, the result must come out negated, so it is
    // counted for seat 0.
    EXPECT_EQ(KnockResult(DealOf(c.knocker, c.defender, c.double_deal), 0, Cards(c.knocker)), c.knocker_gain);
    EXPECT_EQ(KnockResult(DealOf(c.defender, c.knocker, c.double_deal), 1, Cards(c.knocker)), -c.knocker_gain);
  }
}

TEST(DealPlayoutTest, ASeatThatCanKnockKnocksAndALowStockEndsTheDealDead) {
  const std::string gin = "AH 2H 3H 4C 4D 4S 7C 8C 9C TC KS";
  const std::string other = "JC 4H JD QS KH 9D 2S 6S 8H 5D";
  PlayoutDeal deal = DealOf(gin, other);
  deal.stock_count = 2;
  // Seat 0 holds gin plus the king, so it knocks although the stock holds only two cards.
  EXPECT_EQ(PlayOutFromDiscard(deal, 0), 74 + 25);
  deal.hands[0] = Cards("AH 2H 3H 4C 4D 4S 7C 8C QH JH KS");
  EXPECT_EQ(PlayOutFromDiscard(deal, 0), 0) << "no knock, and the stock holds two cards";
}

TEST(DealPlayoutTest, BothSeatsPlayAsTheStandardPlayerUntilOneKnocks) {
  // Seat 1 passes the queen of clubs, draws a king and gives up the queen of
  // spades, its highest card with nothing live to draw to; seat 0 passes it
  // and draws the ten of clubs for gin.
  PlayoutDeal deal = DealOf("AH 2H 3H 4C 4D 4S 7C 8C 9C 5S", "JC 4H JD QS KH 9D 2S 6S 8H 5D");
  for (const char* card : {"KC", "TC", "2C", "3C"}) {
    deal.stock[deal.stock_count++] = static_cast<std::int8_t>(LowestBit(Cards(card)));
  }
  deal.pile[deal.pile_count++] = static_cast<std::int8_t>(LowestBit(Cards("QC")));
  // Seat 1 ends with the drawn king instead of the queen of spades, which again counts 74, plus
  // the gin bonus; the total is counted for seat 0.
  EXPECT_EQ(PlayOutFromTake(deal, 1), 10 + 4 + 10 + 10 + 9 + 2 + 6 + 8 + 5 + 10 + 25);
}

}  // namespace
}  // namespace brisknot::engine
