#include "media/music_player/music_player.h"

#include <algorithm>

namespace brisknot::music {
namespace {

constexpr int kTrackEndPollMs = 500;
constexpr int kVolumeStep = 5;
constexpr int kLouderFromX = 35;
constexpr int kSofterUpToX = 25;

}  // namespace

MusicPlayer::MusicPlayer(media::StreamOpener openStream, Dice dice, QObject* parent)
    : QObject(parent), openStream_(std::move(openStream)), dice_(std::move(dice)) {
  trackEnd_.setInterval(kTrackEndPollMs);
  connect(&trackEnd_, &QTimer::timeout, this, &MusicPlayer::CheckTrackEnd);
}

MusicPlayer::~MusicPlayer() = default;

void MusicPlayer::SetPlaylist(std::vector<Track> tracks) {
  if (tracks.size() < kFewestTracksShown) return;
  tracks_ = std::move(tracks);
  OpenRandomTrack();
  trackEnd_.start();
  Q_EMIT Changed();
}

QString MusicPlayer::Hint() const {
  if (!IsUsed()) return {};
  return tracks_[current_].artist + "  :  " + tracks_[current_].title;
}

void MusicPlayer::PlayPause() {
  if (!stream_) return;
  if (playing_) {
    stream_->Stop();
  } else {
    stream_->Play();
  }
  playing_ = !playing_;
  Q_EMIT Changed();
}

void MusicPlayer::Next() {
  if (!IsUsed()) return;
  stream_->Stop();
  OpenRandomTrack();
  stream_->Play();
  playing_ = true;
  Q_EMIT Changed();
}

void MusicPlayer::ClickVolume(int x) {
  if (x >= kLouderFromX) volume_ = std::min(100, volume_ + kVolumeStep);
  if (x <= kSofterUpToX) volume_ = std::max(0, volume_ - kVolumeStep);
  if (stream_) stream_->SetVolume(volume_);
  Q_EMIT Changed();
}

void MusicPlayer::OpenRandomTrack() {
  current_ = static_cast<std::size_t>(std::clamp(dice_(static_cast<int>(tracks_.size())), 0, int(tracks_.size()) - 1));
  stream_ = openStream_(media::StreamAddress(tracks_[current_].address));
  stream_->SetVolume(volume_);
}

void MusicPlayer::CheckTrackEnd() {
  if (playing_ && stream_->HasEnded()) Next();
}

}  // namespace brisknot::music
