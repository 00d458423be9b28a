// The table on a screen of two device pixels per logical pixel (run under
// QT_SCALE_FACTOR=2): cards come from the larger picture set and texts are
// drawn at the device's resolution, never an enlarged small picture.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/card.h"
#include "table/game_table/tests/table_fixture.h"

namespace brisknot::table {
namespace {

using engine::Seat;
using testing::TableFixture;

constexpr double kDense = 2.0;

// The face's place among the loaded pictures, read from its card code.
int FaceIndexOf(engine::CardCode card) {
  const int ordinal = engine::RankOrdinal(card.rank);
  const auto rank = ordinal == 1 ? resources::Rank::kAce : resources::Rank(ordinal - 2);
  return resources::CardIndex(resources::Suit(engine::SuitIndex(card.suit)), rank);
}

// Mean difference per channel over the inside of two pictures of one size,
// leaving out the rounded corners and the rim, up to `width` from the left.
double MeanDifference(const QImage& a, const QImage& b, int margin, int width) {
  double sum = 0;
  int count = 0;
  for (int y = margin; y < a.height() - margin; ++y) {
    for (int x = margin; x < std::min(width, a.width()) - margin; ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
      count += 3;
    }
  }
  return sum / count;
}

QImage Resampled(const QImage& picture, QSize size) {
  return picture.convertToFormat(QImage::Format_RGB32).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TEST(HighDensity, TheScreenHasTwoDevicePixelsPerLogicalPixel) {
  ASSERT_EQ(qApp->devicePixelRatio(), kDense) << "run with QT_SCALE_FACTOR=2";
}

// A card of the own hand outside a meld (no tint over it), grabbed from the
// screen, has the larger set's detail where no later card covers it: it
// matches the 146 x 198 face resampled to the card's device pixels far
// better than the small 69 x 94 face enlarged to them.
TEST(HighDensity, ACardShowsThePixelsOfTheLargerSet) {
  TableFixture t(1, 7, kDense);
  t.screen.show();
  t.game.StartDeal(false);
  const engine::DealState& state = t.game.state();
  const QRect hand = t.screen.Layout().hands[1];
  const int count = state.hand(Seat::Local).count;
  const std::vector<int> lefts = SpreadHand(hand.width(), count, t.CardWidth());
  int slot = 1;
  while (slot <= count && state.slot_marks[1][slot - 1] != engine::SlotMark::Plain) ++slot;
  ASSERT_LE(slot, count) << "every card is in a meld";
  const int visible = slot == count ? t.CardWidth() : lefts[slot] - lefts[slot - 1];
  const QRect card(hand.topLeft() + QPoint(lefts[slot - 1], 0), t.screen.CardSize());
  const QPixmap grabbed = t.screen.grab(card);
  ASSERT_EQ(grabbed.devicePixelRatio(), kDense);
  const QImage shown = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), card.size() * 2);

  const int face = FaceIndexOf(state.hand(Seat::Local).slot(slot).code);
  const resources::ResourceSources sources{&resources::BuiltInSet(), {}};
  resources::CardPictures big;
  resources::CardPictures small;
  resources::LoadDeck(0, resources::PictureSet::kBig, sources, big);
  resources::LoadDeck(0, resources::PictureSet::kSmall, sources, small);
  ASSERT_EQ(big.faces[face].size(), QSize(146, 198));
  ASSERT_EQ(small.faces[face].size(), QSize(69, 94));

  const int margin = 12;  // past the round corners and the rim
  const int width = visible * 2;
  const double from_big = MeanDifference(shown, Resampled(big.faces[face], shown.size()), margin, width);
  const double from_small = MeanDifference(shown, Resampled(small.faces[face], shown.size()), margin, width);
  EXPECT_LT(from_big, 0.5);
  EXPECT_GT(from_small, 3 * from_big) << "the card looks like the small face enlarged";
}

// The card that flies is drawn at the device's pixels too and covers the
// card's logical size.
TEST(HighDensity, TheFlyingCardHasTheDevicesPixels) {
  const resources::ResourceSources sources{&resources::BuiltInSet(), {}};
  resources::CardPictures big;
  resources::LoadDeck(0, resources::PictureSet::kBig, sources, big);
  TablePictures pictures;
  CardPainter painter(pictures);
  const CardMetrics metrics = ChooseCardMetrics({1, 1, 1}, resources::CardShape::kWide, true, kDense);
  painter.Configure(&big, metrics);
  const QImage sprite = painter.Sprite(CodeText(engine::CardCode{'7', engine::chars::kHearts}));
  EXPECT_EQ(sprite.size(), QSize(142, 192));
  EXPECT_EQ(sprite.devicePixelRatio(), kDense);
  EXPECT_EQ(sprite.deviceIndependentSize().toSize(), QSize(71, 96));
}

// How much of the text's colour each pixel holds: the element with the text
// against the same element without it.
std::vector<std::vector<double>> Coverage(const QImage& with_text, const QImage& bare, QRgb ink) {
  std::vector<std::vector<double>> coverage(with_text.height(), std::vector<double>(with_text.width(), 0.0));
  for (int y = 0; y < with_text.height(); ++y) {
    for (int x = 0; x < with_text.width(); ++x) {
      const QRgb under = bare.pixel(x, y);
      const QRgb seen = with_text.pixel(x, y);
      const int contrast = std::max({std::abs(qRed(ink) - qRed(under)), std::abs(qGreen(ink) - qGreen(under)),
                                     std::abs(qBlue(ink) - qBlue(under))});
      if (contrast < 100) continue;  // the ink hardly differs from the picture here
      const int change = std::max({std::abs(qRed(seen) - qRed(under)), std::abs(qGreen(seen) - qGreen(under)),
                                   std::abs(qBlue(seen) - qBlue(under))});
      coverage[y][x] = std::min(1.0, double(change) / contrast);
    }
  }
  return coverage;
}

// The sharpness of the text's edges in device pixels: the step of coverage
// between neighbours that nine edge steps in ten stay below. A crisp edge
// turns from paper to ink within a pixel; an enlarged one takes two.
double EdgeSharpness(const QImage& with_text, const QImage& bare, QRgb ink) {
  const auto coverage = Coverage(with_text, bare, ink);
  std::vector<double> steps;
  for (std::size_t y = 0; y + 1 < coverage.size(); ++y) {
    for (std::size_t x = 0; x + 1 < coverage[y].size(); ++x) {
      for (const double step : {std::abs(coverage[y][x + 1] - coverage[y][x]), std::abs(coverage[y + 1][x] - coverage[y][x])})
        if (step > 0.05) steps.push_back(step);
    }
  }
  if (steps.empty()) return 0;
  std::sort(steps.begin(), steps.end());
  return steps[steps.size() * 9 / 10];
}

QImage Plain(QImage image) {
  image.setDevicePixelRatio(1.0);
  return image.convertToFormat(QImage::Format_RGB32);
}

// The deal counter's text drawn at ratio 2 is as sharp, in device pixels, as
// at ratio 1; the ratio-1 picture enlarged is not, which the measure tells.
TEST(HighDensity, TextEdgesAreAsSharpAsOnAPlainScreen) {
  const QRgb ink = qRgb(0, 0, 0xFF);
  const QRect area(10, 220, 130, 60);
  const auto render = [&](double ratio, const QString& text) {
    const resources::ResourceSources sources{&resources::BuiltInSet(), {}};
    resources::TableBackground background;
    resources::LoadBackground({2, 0, false, true, QSize(760, 500), ratio}, sources, background);
    TablePictures pictures;
    ElementContext context;
    context.background = &background;
    context.pictures = &pictures;
    context.device_ratio = ratio;
    return PaintDealCounter(context, area, text);
  };
  const QString text = QStringLiteral("Round: 7");
  const QImage plain = render(1.0, text);
  const QImage dense = render(kDense, text);
  ASSERT_EQ(dense.size(), plain.size() * 2);
  ASSERT_EQ(dense.devicePixelRatio(), kDense);
  const double plain_sharpness = EdgeSharpness(Plain(plain), Plain(render(1.0, {})), ink);
  const double dense_sharpness = EdgeSharpness(Plain(dense), Plain(render(kDense, {})), ink);
  const QSize doubled = plain.size() * 2;
  const double enlarged_sharpness =
      EdgeSharpness(Plain(plain).scaled(doubled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                    Plain(render(1.0, {})).scaled(doubled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), ink);
  ASSERT_GT(plain_sharpness, 0.5) << "the text was not found";
  EXPECT_GE(dense_sharpness, 0.9 * plain_sharpness);
  EXPECT_LT(enlarged_sharpness, 0.75 * plain_sharpness) << "the measure cannot tell an enlarged text";
}

}  // namespace
}  // namespace brisknot::table
