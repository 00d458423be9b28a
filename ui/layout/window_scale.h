#pragma once

#include <optional>
#include <vector>

namespace brisknot::layout {

// Every layout is designed for a 760 x 500 client area and scaled to the
// chosen window size: kx across, ky down, k for sizes and fonts.
struct WindowScale {
  double kx = 1.0;
  double ky = 1.0;
  double k = 1.0;

  // Sizes of elements and fonts.
  int ScaleK(double v) const;
  // The left edge of an element whose base left edge is x and base width w:
  // sized by k, it is centred in the room kx gives it.
  int ScaleX(double x, double w) const;
  // The same vertically.
  int ScaleY(double y, double h) const;
};

struct ClientSize {
  int width;
  int height;
};

// Window sizes 1 (760 x 500), 3, 4, 5 are fixed; 2 is full screen, whose
// client area is whatever the screen's work area gives.
inline constexpr int kFullScreen = 2;
WindowScale ScaleForWindowSize(int window_size, ClientSize full_screen_client);
std::optional<ClientSize> FixedClientSize(int window_size);

// Whether a fixed window size fits a screen of that size (sizes 1 and 2 always do).
bool WindowSizeFits(int window_size, ClientSize screen);
// A stored size that no longer fits is lowered to the largest that does.
int FittingWindowSize(int stored, ClientSize screen);
// The sizes a screen can show, in the order the size list offers them:
// small, full screen, then the fixed sizes that fit.
std::vector<int> OfferedWindowSizes(ClientSize screen);

// round(x) with halves to the even neighbour, as all layout arithmetic rounds.
int RoundHalfEven(double x);

}  // namespace brisknot::layout
