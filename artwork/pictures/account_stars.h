#pragma once

#include <QColor>

#include <vector>

#include "gif/gif_frame.h"
#include "artwork/pictures/art_output.h"

namespace brisknot::art {

inline constexpr int kAccountStarFrames = 12;
inline constexpr int kAccountStarSize = 48;

// The account state's star: a glossy five-pointed star in `colour` that
// breathes and lets a glint run round its points.
std::vector<gif::GifFrame> AccountStar(const QColor& colour);

// Writes StarR0, StarY0 and StarG0 (logged out, logged in, playing for the
// rating); false when encoding failed.
bool MakeAccountStars(ArtOutput& out);

}  // namespace brisknot::art
