/*
 * Checks window_scale against worked values: the fixed sizes with their client areas and uniform
 * scales, half-to-even rounding, full-screen scales taken from the screen's client area, and which
 * window sizes fit a screen, are lowered, or are offered in the size list.
 */
#include "ui/layout/window_scale.h"

#include <gtest/gtest.h>

namespace brisknot::layout {
namespace {

TEST(WindowScaleTest, FixedSizesScaleUniformly) {
  struct Case {
    int window_size;
    int width, height;
    double k;
  } cases[] = {{1, 760, 500, 1.0}, {3, 990, 650, 1.3}, {4, 1290, 850, 1.7}, {5, 1520, 1000, 2.0}};
  for (const Case& c : cases) {
    const WindowScale scale = ScaleForWindowSize(c.window_size, {1, 1});
    EXPECT_DOUBLE_EQ(scale.k, c.k);
    EXPECT_DOUBLE_EQ(scale.kx, c.k);
    EXPECT_EQ(FixedClientSize(c.window_size)->width, c.width);
    EXPECT_EQ(FixedClientSize(c.window_size)->height, c.height);
  }
  EXPECT_FALSE(FixedClientSize(kFullScreen));
}

TEST(WindowScaleTest, RoundsHalvesToEven) {
  const WindowScale scale{1.0, 1.0, 1.3};
  EXPECT_EQ(scale.ScaleK(5), 6);   // 6.5 -> 6
  EXPECT_EQ(scale.ScaleK(15), 20);  // 19.5 -> 20
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  // -0.5 goes to 0, not -1 as rounding halves away from zero would give.
  EXPECT_EQ(RoundHalfEven(-0.5), 0);
}

TEST(WindowScaleTest, WideFullScreenCentresElementsInTheRoomKxGives) {
  // 1920 x 1000: kx 2.526..., ky 2.0, k 2.0.
  const WindowScale scale = ScaleForWindowSize(kFullScreen, {1920, 1000});
  EXPECT_DOUBLE_EQ(scale.k, 2.0);
  EXPECT_GT(scale.kx, scale.k);
  // An element at base x 100, width 200: round(252.63) + round(0.526 * 100) = 253 + 53.
  EXPECT_EQ(scale.ScaleX(100, 200), 253 + 53);
  // Vertically ky equals k, so there is no centring offset: 2.0 * 100 = 200.
  EXPECT_EQ(scale.ScaleY(100, 200), 200);
  EXPECT_EQ(scale.ScaleK(200), 400);
}

TEST(WindowScaleTest, SizesThatDoNotFitAreLowered) {
  struct Case {
    int stored;
    ClientSize screen;
    int fitting;
  } cases[] = {
      {5, {1920, 1080}, 5}, {5, {1366, 768}, 3}, {4, {1280, 1024}, 3}, {3, {1024, 600}, 1},
      {2, {800, 600}, 2},   {1, {640, 480}, 1},  {9, {1920, 1080}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(FittingWindowSize(c.stored, c.screen), c.fitting) << c.stored;
  // Size 3 needs a screen at least 990 x 670, so one row short fails.
  EXPECT_TRUE(WindowSizeFits(3, {990, 670}));
  EXPECT_FALSE(WindowSizeFits(3, {990, 669}));
}

TEST(WindowScaleTest, TheListOffersWhatTheScreenCanShow) {
  struct Case {
    ClientSize screen;
    std::vector<int> offered;
  } cases[] = {
      {{1280, 1024}, {1, 2, 3}},
      {{1290, 870}, {1, 2, 3, 4}},
      {{1920, 1080}, {1, 2, 3, 4, 5}},
      {{800, 600}, {1, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(OfferedWindowSizes(c.screen), c.offered) << c.screen.width;
}

TEST(WindowScaleTest, FullScreenOf1500By800ScalesByTheShorterSide) {
  const WindowScale scale = ScaleForWindowSize(kFullScreen, {1500, 800});
  // kx = 1500 / 760 ≈ 1.9737 and ky = 800 / 500 = 1.6; k takes the smaller of the two.
  EXPECT_NEAR(scale.kx, 1.974, 0.0005);
  EXPECT_DOUBLE_EQ(scale.ky, 1.6);
  EXPECT_DOUBLE_EQ(scale.k, 1.6);
}

}  // namespace
}  // namespace brisknot::layout
