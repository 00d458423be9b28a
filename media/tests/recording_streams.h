#pragma once

// Stand-in streams for the radio's and the music player's tests: each
// remembers its address and what was asked of it, and a test moves its
// position and length as a real track would.

#include <QUrl>

#include <memory>
#include <vector>

#include "media/audio_library.h"

namespace brisknot::media::testing {

struct StreamRecord {
  QUrl address;
  int volume = -1;
  bool playing = false;
  int plays = 0;
  qint64 position = 0;
  qint64 length = 0;
  bool ended = false;
};

class RecordingStream final : public AudioStream {
 public:
  explicit RecordingStream(std::shared_ptr<StreamRecord> record) : record_(std::move(record)) {}
  void SetVolume(int volume) override { record_->volume = volume; }
  void Play() override {
    record_->playing = true;
    ++record_->plays;
  }
  void Stop() override { record_->playing = false; }
  qint64 Position() const override { return record_->position; }
  qint64 Length() const override { return record_->length; }
  bool HasEnded() const override { return record_->ended; }

 private:
  std::shared_ptr<StreamRecord> record_;
};

// Every stream opened, in order.
class RecordingStreams {
 public:
  StreamOpener Opener() {
    return [this](const QUrl& address) {
      opened_.push_back(std::make_shared<StreamRecord>(StreamRecord{address}));
      return std::make_unique<RecordingStream>(opened_.back());
    };
  }
  const std::vector<std::shared_ptr<StreamRecord>>& Opened() const { return opened_; }
  StreamRecord& Last() const { return *opened_.back(); }

 private:
  std::vector<std::shared_ptr<StreamRecord>> opened_;
};

}  // namespace brisknot::media::testing
