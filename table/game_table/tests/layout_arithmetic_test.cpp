/*
 * Pins the table's pixel arithmetic to exact numbers. It covers hand spreading and hit testing,
 * the pile's vertical offset, the choice of card size and picture set from scale, shape and device
 * ratio, and element placement from the scale. It also covers FlightPath's one-pixel steps and
 * FlightPacer's pauses per speed setting. Any change in rounding shows up here.
 */
#include <gtest/gtest.h>

#include "table/game_table/flight_path.h"
#include "table/game_table/table_geometry.h"

namespace brisknot::table {
namespace {

TEST(SpreadHand, TenCardsOverlapEvenly) {
  // Ten 71-wide cards in 360 step 31 apart: the last left is 9 × 31 = 279, and 279 + 71 + 3 = 353
  // stays inside 360.
  const std::vector<int> lefts = SpreadHand(360, 10, 71);
  ASSERT_EQ(lefts.size(), 10u);
  EXPECT_EQ(lefts[1], 31);
  EXPECT_EQ(lefts[9], 279);
  EXPECT_EQ(lefts[9] + 71 + 3, 353);
}

TEST(SpreadHand, FewCardsLieCentredWithGaps) {
  // Three cards step 74 apart (71 wide plus 3); the row spans 69..288, leaving 69 on the left and
  // 72 on the right.
  EXPECT_EQ(SpreadHand(360, 3, 71), (std::vector<int>{69, 143, 217}));
  EXPECT_TRUE(SpreadHand(360, 0, 71).empty());
}

TEST(CardAt, LaterOverlappingCardWinsAndEmptySlotsAreNeverHit) {
  const std::vector<int> lefts = {0, 31, 62};
  const std::vector<bool> none_empty(3, false);
  // Card 1 spans x 0..70 and card 2 spans 31..101, so x 31 hits both and the later card wins. Card
  // 3's last pixel is 62 + 70 = 132, so 133 misses. At x 40 the topmost card is the empty slot 2,
  // and the result is 0 rather than card 1.
  EXPECT_EQ(CardAt(lefts, none_empty, 71, 0), 1);
  EXPECT_EQ(CardAt(lefts, none_empty, 71, 30), 1);
  EXPECT_EQ(CardAt(lefts, none_empty, 71, 31), 2);
  EXPECT_EQ(CardAt(lefts, none_empty, 71, 132), 3);
  EXPECT_EQ(CardAt(lefts, none_empty, 71, 133), 0);
  EXPECT_EQ(CardAt(lefts, {false, true, false}, 71, 40), 0);
}

TEST(PileYOffset, GrowsTwoPixelsEverySixCards) {
  // 1–6 cards give 48, 7–12 give 46, and so on down to 42 for 19–24; from 25 cards on the offset
  // stays at 40.
  EXPECT_EQ(PileYOffset(6), 48);
  EXPECT_EQ(PileYOffset(7), 46);
  EXPECT_EQ(PileYOffset(24), 42);
  EXPECT_EQ(PileYOffset(25), 40);
  EXPECT_EQ(PileYOffset(52), 40);
}

TEST(CardMetrics, PictureSetAndCardSizeFollowTheScale) {
  struct Case {
    double k;
    resources::CardShape shape;
    QSize card;
    resources::PictureSet set;
    int radius;
    int shift;
  };
  using resources::CardShape;
  using resources::PictureSet;
  // Up to 1.7 the size follows k, for example 71 × 1.3 = 92.3 → 92 and 96 × 1.3 = 124.8 → 125. At
  // 2.0 the card is 146 × 198, not 142 × 192. The narrow shape keeps the height but narrows the
  // width and gets a pile shift.
  for (const Case& c : {Case{1.0, CardShape::kNarrow, {71, 96}, PictureSet::kSmall, 8, 0},
                        Case{1.3, CardShape::kWide, {92, 125}, PictureSet::kScaled, 10, 0},
                        Case{1.3, CardShape::kNarrow, {79, 125}, PictureSet::kScaled, 10, 6},
                        // Full screen over 1500 x 800, and window size 4: still scaled.
                        Case{1.6, CardShape::kWide, {114, 154}, PictureSet::kScaled, 13, 0},
                        Case{1.7, CardShape::kWide, {121, 163}, PictureSet::kScaled, 14, 0},
                        Case{2.0, CardShape::kWide, {146, 198}, PictureSet::kBig, 16, 0},
                        Case{2.0, CardShape::kNarrow, {126, 198}, PictureSet::kBig, 16, 10}}) {
    // The third argument is true only for scale 1.0, the only case expected to get kSmall.
    const CardMetrics m = ChooseCardMetrics({c.k, c.k, c.k}, c.shape, c.k == 1.0);
    EXPECT_EQ(m.card, c.card) << c.k;
    EXPECT_EQ(m.set, c.set) << c.k;
    EXPECT_EQ(m.corner_radius, c.radius) << c.k;
    EXPECT_EQ(m.pile_shift, c.shift) << c.k;
  }
}

// The card keeps its logical size; its pictures are those of the size the
// screen shows it at, in device pixels.
TEST(CardMetrics, ADenseScreenTakesThePicturesOfTheSizeItShows) {
  struct Case {
    double k;
    double ratio;
    QSize card;
    resources::PictureSet set;
  };
  using resources::PictureSet;
  // The logical card size stays that of k, while the ratio picks the set: at k 1.0, ratio 1.5
  // picks kScaled and ratio 2.0 picks kBig.
  for (const Case& c : {Case{1.0, 1.0, {71, 96}, PictureSet::kSmall}, Case{1.0, 1.5, {71, 96}, PictureSet::kScaled},
                        Case{1.0, 2.0, {71, 96}, PictureSet::kBig}, Case{1.3, 2.0, {92, 125}, PictureSet::kBig},
                        Case{2.0, 2.0, {146, 198}, PictureSet::kBig}}) {
    const CardMetrics m = ChooseCardMetrics({c.k, c.k, c.k}, resources::CardShape::kWide, c.k == 1.0, c.ratio);
    EXPECT_EQ(m.card, c.card) << c.k << " at " << c.ratio;
    EXPECT_EQ(m.set, c.set) << c.k << " at " << c.ratio;
    EXPECT_EQ(m.device_ratio, c.ratio);
  }
}

TEST(LayoutTable, ElementsCentreInTheRoomKxGives) {
  const layout::WindowScale wide{1.5, 1.0, 1.0};
  const TableLayout layout = LayoutTable(wide, ChooseCardMetrics(wide, resources::CardShape::kWide, false));
  // Player 1's hand: 360 wide by k, centred in 540 by kx: 300 + 90.
  EXPECT_EQ(layout.hands[0], QRect(390, 10, 360, 96));
  // The main button covers y 310..339, so the second button starts right below it at 340.
  EXPECT_EQ(layout.main_button, QRect(870, 310, 262, 30));
  EXPECT_EQ(layout.second_button.top(), 340);
}

// Collects every step until arrival; the start point is not included and the last step is the
// destination.
std::vector<QPoint> Fly(QPoint from, QPoint to) {
  FlightPath path(from, to);
  std::vector<QPoint> steps;
  while (!path.Arrived()) steps.push_back(path.Step());
  return steps;
}

TEST(FlightPath, MajorAxisStepsOnePixelAndMinorIsRecomputedFromTheStart) {
  // dx 200 and dy 10 give 200 steps, one per x pixel; the 100th step is at x 200, y 200 + 10 × 100
  // / 200 = 205.
  const std::vector<QPoint> steps = Fly({100, 200}, {300, 210});
  ASSERT_EQ(steps.size(), 200u);
  EXPECT_EQ(steps[99], QPoint(200, 205));
  EXPECT_EQ(steps.back(), QPoint(300, 210));
}

TEST(FlightPath, SteepFlightRoundsHalvesToEven) {
  // The steep path steps along y; at y 5, x is 3 × 5 / 10 = 1.5, which rounds to 2. The second
  // flight runs leftward and still lands exactly.
  const std::vector<QPoint> steps = Fly({0, 0}, {3, 10});
  ASSERT_EQ(steps.size(), 10u);
  EXPECT_EQ(steps[4], QPoint(2, 5));  // round(1.5)
  EXPECT_EQ(Fly({10, 10}, {0, 13}).back(), QPoint(0, 13));
}

TEST(FlightPacer, SpeedsPauseAsTheSettingSays) {
  FlightPacer pacer;
  const auto pauses = [&pacer](int speed, int steps) {
    int total = 0;
    for (int i = 0; i < steps; ++i) total += pacer.PauseMsAfterStep(speed);
    return total;
  };
  // Twelve steps at speed 3 pause 6 ms in total, below 1 ms per step. An int pause per call cannot
  // give that evenly, so the pauses differ from step to step within the one `pacer`.
  EXPECT_EQ(pauses(1, 12), 24);
  EXPECT_EQ(pauses(2, 12), 12);
  EXPECT_EQ(pauses(3, 12), 6);
  EXPECT_EQ(pauses(4, 12), 4);
  EXPECT_EQ(pauses(5, 12), 0);
  EXPECT_EQ(pauses(6, 12), 0);
  EXPECT_TRUE(FlightPacer::SkipsFirstStep(6));
  EXPECT_FALSE(FlightPacer::SkipsFirstStep(5));
}

}  // namespace
}  // namespace brisknot::table
