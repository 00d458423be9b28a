#pragma once

// Writes a looping GIF89a frame by frame as the frames come, so no more than
// two pictures are held at any time, whatever the length of the animation.

#include <QImage>
#include <QSize>

#include <functional>
#include <optional>
#include <string_view>

#include "gif/colour_quantiser.h"

struct GifFileType;

namespace brisknot::gif {

class GifStreamWriter {
 public:
  // Receives the file's bytes in order; false when they could not be kept.
  using Sink = std::function<bool(std::string_view)>;

  // With `shared`, every frame is whole, indexed through that one palette, and
  // may be transparent where it is less than half opaque. Without, a frame
  // carries only the rectangle that changed since the frame before, with a
  // palette quantised for that rectangle alone.
  GifStreamWriter(QSize size, Sink sink, std::optional<Quantised> shared = std::nullopt);
  ~GifStreamWriter();
  GifStreamWriter(const GifStreamWriter&) = delete;
  GifStreamWriter& operator=(const GifStreamWriter&) = delete;

  // Holds `frame` (of the writer's size) until the next one comes, and writes
  // the one held before: the last frame's delay is known only at the end.
  // False once anything failed.
  bool Add(const QImage& frame, int delayCentiseconds);
  // Writes the held frame, with `lastDelayCentiseconds` when given, and the
  // trailer. False when anything failed.
  bool Finish(std::optional<int> lastDelayCentiseconds = std::nullopt);

  int framesAdded() const { return framesAdded_; }

 private:
  void WriteHeld(int delayCentiseconds);
  QRect ChangedArea() const;

  QSize size_;
  Sink sink_;
  std::optional<Quantised> shared_;
  GifFileType* gif_ = nullptr;
  bool ok_ = false;
  QImage held_;
  int heldDelay_ = 0;
  QImage written_;  // the last frame written, to find what the next one changes
  int framesAdded_ = 0;
};

}  // namespace brisknot::gif
