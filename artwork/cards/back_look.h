#pragma once

#include <QColor>

// What one card back shows: a motif drawn in three colours.
namespace brisknot::cards_art {

enum class BackMotif {
  Lattice,   // classic trellis with an oval medallion
  Carpet,    // rug bands around an eight-pointed star
  Crosses,   // tiled crosses
  Chess,     // checkerboard with a chess piece in a roundel
  Argyle,    // large diamonds with stitched diagonals
  Heraldic,  // a crowned shield on a strewn field
  Skin,      // an animal's coat
  Flowers,   // petal rosettes
  Scene,     // a small landscape
  Folk,      // Russian folk painting
};

struct BackLook {
  BackMotif motif;
  QColor ink;     // the main colour of the field
  QColor paper;   // the card's border and the light parts
  QColor accent;  // gilding and details
  int variant = 0;  // picks one of the motif's designs
};

}  // namespace brisknot::cards_art
