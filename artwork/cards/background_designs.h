#pragma once

#include <QSize>
#include <vector>

// The ten table designs as colour-free maps: how light each point of the
// cloth is and how strongly a decoration line covers it. Colouring them is a
// separate step, so every design comes in all seven colours alike.
namespace brisknot::cards_art {

struct ShadeMap {
  QSize size;
  std::vector<float> shade;   // brightness factor, 1 = the plain colour
  std::vector<float> accent;  // 0 = cloth only, 1 = decoration line only
};

// style 1 to 10: sun, felt, gradient, cloth, carpet, wood, casino, pattern, silk, ornament.
ShadeMap DrawBackgroundDesign(int style, QSize size);

}  // namespace brisknot::cards_art
