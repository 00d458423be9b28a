#pragma once

#include <QColor>

#include <vector>

#include "gif/gif_frame.h"
#include "artwork/pictures/art_output.h"

namespace brisknot::art {

inline constexpr int kSirenFrames = 10;

// A siren of the menu: a beacon under a glass dome in `light`. Frame 0 is the
// beacon at rest; from frame 1 on its lamp turns and throws beams.
std::vector<gif::GifFrame> Siren(const QColor& light);

// The menu's news and chat corner in the built-in set: the sirens "GSirenaB"
// (news) and "GSirenaR" (chat), 30 x 33 looping GIFs, and what stands on the
// shelf behind them in the large menus, a newspaper "GNews072" (72 x 52) and
// a speech bubble "GChat072" (72 x 50). False when encoding failed.
bool MakeBulletinPictures(ArtOutput& out);

}  // namespace brisknot::art
