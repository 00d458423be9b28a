#pragma once

// One deal recorded as an animated GIF: pictures of the table come in as they
// are taken, only those that differ from the one before become frames, and
// they go straight to the encoder and the file, so a long deal costs no more
// memory than a short one.

#include <QDateTime>
#include <QImage>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "gif/gif_stream.h"

namespace brisknot::capture {

inline constexpr int kMostFrames = 250;
inline constexpr int kLastFrameDelayMs = 5000;

class DealRecorder {
 public:
  // `folder` is "GIFGame"; it is created when missing. Every frame shows for
  // `frameDelayMs` but the last, which stays 5 seconds.
  DealRecorder(std::filesystem::path folder, int frameDelayMs);
  ~DealRecorder();
  DealRecorder(const DealRecorder&) = delete;
  DealRecorder& operator=(const DealRecorder&) = delete;

  // Adds `picture` unless it equals the last one or 250 frames are taken.
  // Every picture of a recording has the first one's size.
  void Capture(const QImage& picture);

  // Writes the file "YYYY.MM.DD-hh.mm.ss.gif" for the deal that ended at
  // `ended`; its path, or nothing when no frame was taken or writing failed
  // (then no file is left behind).
  std::optional<std::filesystem::path> Finish(const QDateTime& ended);

  int frames() const { return frames_; }

 private:
  bool Open(QSize size);
  void Discard();

  std::filesystem::path folder_;
  int delayCentiseconds_;
  std::filesystem::path partial_;  // the file being written
  std::FILE* file_ = nullptr;
  std::unique_ptr<gif::GifStreamWriter> writer_;
  QImage last_;
  int frames_ = 0;
  bool failed_ = false;
};

// "2024.05.17-14.03.59.gif" for 17 May 2024 at 14:03:59.
std::string AnimationFileName(const QDateTime& ended);

}  // namespace brisknot::capture
