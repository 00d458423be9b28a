#pragma once

#include <QImage>

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

inline constexpr int kDialogIconSide = 48;
inline constexpr int kChatIconFrames = 16;
inline constexpr int kStatIconFrames = 19;

// The decorated windows' animated icons: strips of 48 x 48 frames side by side.
// The options' gold coin turning about its axis.
QImage OptionsIconStrip();
// The chat's speech bubble with its three dots hopping in turn.
QImage ChatIconStrip();
// The statistics' bars growing one after another under a rising line.
QImage StatIconStrip();

// Writes "GIcon48Opt", "GIcon48Chat" and "GIcon48Stat" into the graphics library.
void MakeDialogIcons(ArtOutput& out);

}  // namespace brisknot::art
