#pragma once

#include <vector>

#include "artwork/pictures/art_output.h"
#include "gif/gif_animation.h"

namespace brisknot::art {

inline constexpr int kMenuAnimationFrames = 26;  // the menu stops each animation on its last frame

// "The deal": a royal flush flies from the deck into a fan.
std::vector<gif::GifFrame> DealAnimation();
// "The knock": a card spins face up and a fist knocks on the table.
std::vector<gif::GifFrame> KnockAnimation();

// Writes GifMenu1 and GifMenu2; false when encoding failed.
bool MakeMenuAnimations(ArtOutput& out);

}  // namespace brisknot::art
