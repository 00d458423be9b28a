#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

inline constexpr int kCursorSize = 32;

struct CursorArt {
  QString name;            // "CURHAND"
  std::vector<QImage> frames;
  QPoint hotSpot;          // also in the README: the program looks it up by name
  int frameMilliseconds;   // 0 for a still cursor
};

// The arrow, hand, wait and edit cursors of the "red mouse cursor" option.
std::vector<CursorArt> GameCursors();

// A cursor as one horizontal strip of square frames.
QImage CursorStrip(const CursorArt& cursor);

void MakeCursors(ArtOutput& out);

}  // namespace brisknot::art
