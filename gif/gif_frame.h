#pragma once

#include <QImage>

namespace brisknot::gif {

struct GifFrame {
  QImage image;  // every frame has the first frame's size
  int delayCentiseconds = 10;
};

}  // namespace brisknot::gif
