#pragma once

// Reads a GIF back with giflib, for tests of what was written.

#include <QRect>

#include <string>
#include <vector>

namespace brisknot::gif {

struct DecodedGif {
  bool ok = false;
  std::string error;
  int width = 0, height = 0;
  bool globalPalette = false;
  std::vector<int> delays;  // per frame, in hundredths of a second
  std::vector<QRect> areas;  // where each frame lies
};

DecodedGif DecodeGif(const std::string& bytes);

}  // namespace brisknot::gif
