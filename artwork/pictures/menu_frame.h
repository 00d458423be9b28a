#pragma once

// The framed panel of the two menu animations: the still pictures behind the
// animations and every frame of the animations share it, so they line up.

#include <QImage>
#include <QRectF>

namespace brisknot::art {

enum class MenuFrameStyle { Ruby, Sapphire };

inline constexpr int kMenuFrameWidth = 160;
inline constexpr int kMenuFrameHeight = 200;

// The velvet area inside the gold rim, where the animations play.
QRectF MenuFrameInside();
// The whole 160 x 200 panel; its corners are transparent.
QImage MenuFrame(MenuFrameStyle style);

}  // namespace brisknot::art
