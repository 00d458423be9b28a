/*
 * Covers shuffling, dealing and the deal string. Every shuffle holds 52 distinct cards with
 * consistent rank and points. A deal lays out two hands, an upcard and the stock, and mirrors them
 * when the first ten go to the other seat. The upcard sets the knock limit and doubling for each
 * variant. The log keeps its first entries, and deal strings round-trip and refuse malformed
 * input.
 */
#include "engine/deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/tests/test_hands.h"

namespace brisknot::engine {
namespace {

using testing::Card;
using testing::DeckStartingWith;

TEST(DeckTest, EveryShuffleHoldsFiftyTwoDistinctCards) {
  std::mt19937 random(5);
  for (int shuffle = 0; shuffle < 200; ++shuffle) {
    const Deck deck = ShuffleDeck(random);
    std::set<std::string> cards;
    for (const PlacedCard& card : deck) {
      cards.insert(card.code.Bytes());
      // Each placed card's rank and points must agree with its code.
      EXPECT_EQ(card.rank, RankOrdinal(card.code.rank));
      EXPECT_EQ(card.points, PointValue(card.code.rank));
    }
    ASSERT_EQ(cards.size(), 52u);
  }
  EXPECT_EQ(ShuffleDeck().size(), 52u);
}

TEST(DeckTest, DealingLaysOutHandsUpcardAndStock) {
  std::mt19937 random(9);
  const Deck deck = ShuffleDeck(random);
  DealTable table;
  // This entry survives the deal, so dealing leaves the log as it was (next stays 1).
  table.log.Append(Card("5H"));
  DealCards(table, deck, RulesVariant::Classic, FirstTenTo::Opponent);
  // The checks fix the layout: the opponent's first slot comes from deck[0], the local seat's from
  // deck[10], the upcard from deck[20], and 31 cards stay in the stock with next at 22.
  EXPECT_EQ(table.stock.count, 31);
  EXPECT_EQ(table.stock.next, 22);
  EXPECT_EQ(table.pile.count, 1);
  EXPECT_EQ(table.pile.Top().code, deck[20].code);
  EXPECT_EQ(table.log.next, 1);
  EXPECT_TRUE(table.knock_place.IsEmpty());
  for (Seat seat : {Seat::Opponent, Seat::Local}) {
    EXPECT_EQ(table.hand(seat).count, 10);
    EXPECT_TRUE(table.hand(seat).slot(11).code.IsEmpty());
  }
  EXPECT_EQ(table.hand(Seat::Opponent).slot(1).code, deck[0].code);
  EXPECT_EQ(table.hand(Seat::Local).slot(1).code, deck[10].code);
}

TEST(DeckTest, MirroredDealSwapsOnlyTheHands) {
  std::mt19937 random(11);
  const Deck deck = ShuffleDeck(random);
  DealTable host, client;
  DealCards(host, deck, RulesVariant::Oklahoma, FirstTenTo::Opponent);
  DealCards(client, deck, RulesVariant::Oklahoma, FirstTenTo::Local);
  for (int slot = 1; slot <= 11; ++slot) {
    // Each seat's hand on one table must equal the other seat's hand on the other, slot by slot.
    EXPECT_EQ(client.hand(Seat::Local).slot(slot).code, host.hand(Seat::Opponent).slot(slot).code);
    EXPECT_EQ(client.hand(Seat::Opponent).slot(slot).code, host.hand(Seat::Local).slot(slot).code);
  }
  EXPECT_EQ(client.pile.Top().code, host.pile.Top().code);
  EXPECT_EQ(client.stock.next, host.stock.next);
  EXPECT_EQ(client.knock_limit, host.knock_limit);
  EXPECT_EQ(client.double_deal, host.double_deal);
}

TEST(DeckTest, KnockLimitAndDoubleDealFollowVariantAndUpcard) {
  struct Case {
    RulesVariant variant;
    const char* upcard;
    int limit;
    bool double_deal;
  } cases[] = {
      {RulesVariant::Classic, "3S", 10, false},  {RulesVariant::Oklahoma, "KH", 10, false},
      {RulesVariant::Oklahoma, "TD", 10, false}, {RulesVariant::Oklahoma, "AC", 1, false},
      {RulesVariant::Oklahoma, "7S", 7, true},   {RulesVariant::Oklahoma, "QS", 10, true},
      {RulesVariant::Straight, "AH", 0, false},  {RulesVariant::Straight, "9S", 0, false},
  };
  // Oklahoma limits follow the upcard's points (ace 1, seven 7, ten and king 10), a spade doubles
  // the deal, and Straight always gives 0.
  for (const Case& c : cases) {
    std::string first;
    // Builds the first twenty cards by number, skipping the upcard, then appends the upcard so it
    // lands at deck[20].
    for (int number = 1, dealt = 0; dealt < 20; ++number) {
      if (ToAscii(CardFromNumber(number)) == c.upcard) continue;
      first += ToAscii(CardFromNumber(number)) + " ";
      ++dealt;
    }
    first += c.upcard;
    DealTable table;
    DealCards(table, DeckStartingWith(first), c.variant, FirstTenTo::Opponent);
    EXPECT_EQ(table.knock_limit, c.limit) << c.upcard;
    EXPECT_EQ(table.double_deal, c.double_deal) << c.upcard;
  }
}

TEST(DeckTest, DiscardLogKeepsItsFirstEntriesHoweverLongTheDeal) {
  DiscardLog log;
  // 500 appends cycle through the 52 numbers; next stops at capacity plus one, and the earliest
  // entries stay.
  for (int discard = 0; discard < 500; ++discard) log.Append(CardFromNumber(discard % 52 + 1));
  EXPECT_EQ(log.next, DiscardLog::kCapacity + 1);
  for (int i = 0; i < DiscardLog::kCapacity; ++i) EXPECT_EQ(log.entries[i], CardFromNumber(i + 1));
}

TEST(DealStringTest, EncodesAndDecodesEveryField) {
  std::mt19937 random(13);
  const Deck deck = ShuffleDeck(random);
  const std::string text = EncodeDeal(deck, RulesVariant::Straight);
  ASSERT_EQ(text.size(), kDealStringLength);
  // After the leading 'b', cards take two bytes each; from 105 come two-digit ranks, from 209
  // two-digit points, and the variant digit sits last.
  EXPECT_EQ(text[0], 'b');
  EXPECT_EQ(text.back(), '3');
  EXPECT_EQ(text.find_first_not_of("0123456789", 105), std::string::npos);  // two digits each, then the variant
  for (int i = 0; i < 52; ++i) {
    EXPECT_EQ(std::stoi(text.substr(105 + 2 * i, 2)), deck[i].rank);
    EXPECT_EQ(std::stoi(text.substr(209 + 2 * i, 2)), deck[i].points);
  }
  const auto decoded = DecodeDeal(text);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->variant, RulesVariant::Straight);
  EXPECT_EQ(EncodeDeal(decoded->deck, decoded->variant), text);
}

TEST(DealStringTest, RefusesMalformedStrings) {
  std::mt19937 random(17);
  const std::string good = EncodeDeal(ShuffleDeck(random), RulesVariant::Classic);
  auto with = [&](size_t at, std::string_view bytes) { return std::string(good).replace(at, bytes.size(), bytes); };
  // Copying bytes 3-4 over 1-2 repeats the second card, and the ordinal replacement is chosen to
  // differ from the digits already there.
  const std::string bad[] = {
      good.substr(0, 313),                   // short
      good + "1",                            // long
      with(0, "c"),                          // no leading b
      with(313, "4"),                        // unknown variant
      with(1, good.substr(3, 2)),            // a card twice
      with(1, "X\xF7"),                      // no rank character
      with(105, "1x"),                       // no digit
      with(105, good[106] == '9' ? "08" : "09"),  // ordinal that does not match its card
  };
  for (const std::string& text : bad) EXPECT_FALSE(DecodeDeal(text));
}

}  // namespace
}  // namespace brisknot::engine
