#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "resources/names/background_names.h"
#include "resources/runtime/resource_sources.h"

namespace brisknot::resources {

// What the window paints under everything else: the background picture (null
// when none is chosen) and the window colour shown where no picture lies.
struct TableBackground {
  QImage picture;
  QColor windowColour;
};

inline constexpr int kNoBackground = 0;

struct BackgroundChoice {
  int style;          // 0 none, 1 to 10
  int colour;         // 0 to 6
  bool cardsDesign;   // the cards design has a background of its own
  bool windowSizeOne; // 760 x 500: pictures 1:1, otherwise the "B" ones stretched
  QSize clientArea;
  // Device pixels per logical pixel: a dense screen takes the "B" picture
  // even in size 1, stretched to its device pixels.
  double deviceRatio = 1.0;
};

// The settings after the load: a missing background library sets style 2
// colour 0; a missing graphics library switches the cards design off, which
// also means the online club's graphics are unavailable.
struct BackgroundOutcome {
  int style;
  int colour;
  bool cardsDesign;
  bool onlineGraphicsMissing;
  std::vector<std::string> messages;
};

// The picture a load asks for (size 1 takes the small one) and where it looks:
// the background library, or the built-in set for the green felt.
QString BackgroundPictureName(int style, int colour, bool windowSizeOne);
std::optional<AddOnLibrary> BackgroundLibrary(int style, int colour);

// Green with no background style, #7800C8 with the cards design, otherwise the
// colour setting's colour.
QColor WindowColour(int style, int colour, bool cardsDesign);

BackgroundOutcome LoadBackground(const BackgroundChoice& choice, const ResourceSources& sources,
                                 TableBackground& background);

// An element's own image: the part of the background under `area` (the window
// colour where no picture lies), with the picture drawn over it, resized to the
// element unless the window has size 1. The image has `deviceRatio` device
// pixels per logical one and is drawn at its logical size.
QImage PictureOverBackground(const TableBackground& background, const QRect& area, const QImage& picture,
                             bool windowSizeOne, double deviceRatio = 1.0);

}  // namespace brisknot::resources
