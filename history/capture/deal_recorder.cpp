#include "history/capture/deal_recorder.h"

#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace brisknot::capture {
namespace {

// GIF delays are hundredths of a second in 16 bits.
int Centiseconds(int ms) { return std::clamp((ms + 5) / 10, 1, 65535); }

}  // namespace

std::string AnimationFileName(const QDateTime& ended) {
  return ended.toString("yyyy.MM.dd-hh.mm.ss").toStdString() + ".gif";
}

DealRecorder::DealRecorder(std::filesystem::path folder, int frameDelayMs)
    : folder_(std::move(folder)), delayCentiseconds_(Centiseconds(frameDelayMs)) {}

DealRecorder::~DealRecorder() { Discard(); }

bool DealRecorder::Open(QSize size) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  partial_ = folder_ / (".recording-" + std::to_string(::getpid()) + ".gif.part");
  file_ = std::fopen(partial_.c_str(), "wb");
  if (!file_) return false;
  writer_ = std::make_unique<gif::GifStreamWriter>(
      size, [this](std::string_view bytes) { return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size(); });
  return true;
}

void DealRecorder::Capture(const QImage& picture) {
  if (failed_ || frames_ >= kMostFrames || picture.isNull() || picture == last_) return;
  // A screen area partly off the screen comes smaller: that picture is passed over.
  if (!last_.isNull() && picture.size() != last_.size()) return;
  if (!writer_ && !Open(picture.size())) {
    failed_ = true;
    return;
  }
  failed_ = !writer_->Add(picture, delayCentiseconds_);
  last_ = picture;
  ++frames_;
}

std::optional<std::filesystem::path> DealRecorder::Finish(const QDateTime& ended) {
  if (!writer_ || failed_) {
    Discard();
    return std::nullopt;
  }
  const bool written = writer_->Finish(Centiseconds(kLastFrameDelayMs));
  writer_.reset();
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  // Two deals ending within a second keep both files.
  std::filesystem::path target = folder_ / AnimationFileName(ended);
  for (int n = 2; std::filesystem::exists(target); ++n)
    target = folder_ / (AnimationFileName(ended).insert(19, "-" + std::to_string(n)));
  std::error_code error;
  if (written && closed) std::filesystem::rename(partial_, target, error);
  if (!written || !closed || error) {
    Discard();
    return std::nullopt;
  }
  partial_.clear();
  last_ = QImage();
  return target;
}

void DealRecorder::Discard() {
  writer_.reset();
  if (file_) std::fclose(file_);
  file_ = nullptr;
  std::error_code error;
  if (!partial_.empty()) std::filesystem::remove(partial_, error);
  partial_.clear();
  last_ = QImage();
}

}  // namespace brisknot::capture
