/*
 * Turns a window size number into layout scales and decides which sizes a screen can hold. One
 * table holds each fixed size's client area, the least screen it needs and its uniform scale.
 * Every query looks a size up in that table, and a size missing from it is treated as full screen
 * or as invalid. Full screen derives kx and ky from the screen's client area against the 760 x 500
 * design.
 */
#include "window_scale.h"

#include <algorithm>
#include <cmath>

namespace brisknot::layout {
namespace {

struct FixedSize {
  int window_size;
  ClientSize client;
  // Size 1 needs a {0, 0} screen, so it fits on any screen.
  ClientSize least_screen;  // the screen a window of this size needs
  double scale;
};
constexpr FixedSize kFixedSizes[] = {
    {1, {760, 500}, {0, 0}, 1.0},
    {3, {990, 650}, {990, 670}, 1.3},
    {4, {1290, 850}, {1290, 870}, 1.7},
    {5, {1520, 1000}, {1520, 1020}, 2.0},
};

const FixedSize* Fixed(int window_size) {
  for (const FixedSize& size : kFixedSizes) {
    if (size.window_size == window_size) return &size;
  }
  return nullptr;
}

}  // namespace

// std::nearbyint rounds in the current rounding mode, by default to nearest with ties to even, so
// 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }

int WindowScale::ScaleK(double v) const { return RoundHalfEven(k * v); }
// The element is sized by k and shifted by half the extra room kx leaves: with kx 2.526, k 2.0, x
// 100 and w 200, this gives 253 + round(52.6) = 253 + 53 = 306.
int WindowScale::ScaleX(double x, double w) const { return RoundHalfEven(kx * x) + RoundHalfEven((kx - k) * w / 2); }
int WindowScale::ScaleY(double y, double h) const { return RoundHalfEven(ky * y) + RoundHalfEven((ky - k) * h / 2); }

WindowScale ScaleForWindowSize(int window_size, ClientSize full_screen_client) {
  // Each fixed size scales uniformly, and the screen's client area is then ignored.
  if (const FixedSize* size = Fixed(window_size)) return {size->scale, size->scale, size->scale};
  const double kx = full_screen_client.width / 760.0;
  const double ky = full_screen_client.height / 500.0;
  // Fonts and sizes use the smaller axis, so nothing overflows the shorter side; the longer side's
  // surplus goes into centring.
  return {kx, ky, std::min(kx, ky)};
}

std::optional<ClientSize> FixedClientSize(int window_size) {
  if (const FixedSize* size = Fixed(window_size)) return size->client;
  return std::nullopt;
}

bool WindowSizeFits(int window_size, ClientSize screen) {
  const FixedSize* size = Fixed(window_size);
  if (!size) return window_size == kFullScreen;
  return screen.width >= size->least_screen.width && screen.height >= size->least_screen.height;
}

int FittingWindowSize(int stored, ClientSize screen) {
  if (stored == kFullScreen) return stored;
  // A stored number outside the table and not full screen falls back to the smallest size.
  if (!Fixed(stored)) return 1;  // not a size at all
  for (int size = stored; size > 1; --size) {
    // Size 2 must be skipped: WindowSizeFits reports true for full screen, so without the skip a
    // fixed size lowered past 3 would turn into full screen. For example, 4 counts down to 3 and
    // then ends at 1.
    if (size != kFullScreen && WindowSizeFits(size, screen)) return size;
  }
  return 1;
}

std::vector<int> OfferedWindowSizes(ClientSize screen) {
  // Sizes 1 and full screen fit every screen, so they always come first, followed by the fitting
  // fixed sizes in table order.
  std::vector<int> offered{1, kFullScreen};
  for (const FixedSize& size : kFixedSizes) {
    if (size.window_size != 1 && WindowSizeFits(size.window_size, screen)) offered.push_back(size.window_size);
  }
  return offered;
}

}  // namespace brisknot::layout
