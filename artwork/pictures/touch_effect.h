#pragma once

// The click effect: a burst of light that spreads from the click and fades,
// stored as one strip of square frames that the game shows in turn.

#include <QImage>

namespace brisknot::art {

inline constexpr int kTouchFrames = 30;
inline constexpr int kTouchFrameSize = 100;

// Frame `index` (0 to kTouchFrames - 1): a glowing ring with sparkles that
// grows and fades; the last frame is nearly clear, so the effect leaves no mark.
QImage TouchFrame(int index);
// All frames side by side: 3000 x 100.
QImage TouchStrip();

}  // namespace brisknot::art
