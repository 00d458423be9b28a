#include "media/radio/radio.h"

#include <algorithm>

#include "media/radio/radio_countries.h"
#include "platform/atomic_file.h"

namespace brisknot::radio {

Radio::Radio(media::StreamOpener openStream, std::filesystem::path folder, RadioState defaults, QObject* parent)
    : QObject(parent), openStream_(std::move(openStream)), folder_(std::move(folder)), defaults_(defaults), state_(std::move(defaults)) {}

Radio::~Radio() = default;

void Radio::Prepare(bool pictureLibraryFound, ListSource source, bool serverListFetched) {
  source_ = source;
  std::error_code error;
  const bool listFound = source == ListSource::kServer
                             ? serverListFetched
                             : std::filesystem::exists(folder_ / kDiskListFile, error) ||
                                   std::filesystem::exists(kDiskListFile, error);
  const bool wasPlaying = IsPlaying();
  available_ = pictureLibraryFound && listFound;
  if (available_ && !stateRead_ && !wasPlaying) {
    state_ = ReadRadioState(platform::ReadWholeFile(folder_ / kStateFile), defaults_);
    stateRead_ = true;
  }
  if (!available_ && stream_) stream_->Stop();
  Q_EMIT Changed();
}

void Radio::Resume() {
  if (IsPlaying()) StartStream();
}

bool Radio::Toggle() {
  if (!available_) return false;
  state_.playing = !state_.playing;
  if (state_.playing) {
    StartStream();
  } else if (stream_) {
    stream_->Stop();
  }
  Q_EMIT Changed();
  return true;
}

std::string Radio::ListText() const {
  const char* file = source_ == ListSource::kServer ? kServerListFile : kDiskListFile;
  return platform::ReadWholeFile(folder_ / file).value_or(std::string());
}

const std::vector<ListedStation>& Radio::ChooseCountry(int filter) {
  state_.filter = std::clamp(filter, 0, kRadioCountryCount - 1);
  const std::string list = ListText();
  listed_ = StationsOfCountry(list, RadioCountries()[static_cast<std::size_t>(state_.filter)].code);
  if (!listed_.empty() && CurrentIndex() < 0) SelectStation(0);
  Q_EMIT Changed();
  return listed_;
}

int Radio::CurrentIndex() const {
  const auto found = std::find_if(listed_.begin(), listed_.end(),
                                  [&](const ListedStation& s) { return s.name == state_.stationName; });
  return found == listed_.end() ? -1 : static_cast<int>(found - listed_.begin());
}

void Radio::SelectStation(int index) {
  if (index < 0 || index >= static_cast<int>(listed_.size())) return;
  state_.logo = kUnknownStationLogo;
  if (const auto details = FindStation(ListText(), listed_[static_cast<std::size_t>(index)].id)) {
    state_.stationName = details->name;
    state_.country = details->country;
    state_.address = details->address;
    state_.logo = details->logo;
  }
  if (stream_) stream_->Stop();
  if (IsPlaying()) StartStream();
  Q_EMIT Changed();
}

void Radio::VolumeUp() { ChangeVolume(+10); }
void Radio::VolumeDown() { ChangeVolume(-10); }

void Radio::ChangeVolume(int step) {
  state_.volume = std::clamp(state_.volume + step, 0, 100);
  if (stream_) stream_->SetVolume(state_.volume);
  Q_EMIT Changed();
}

void Radio::StartStream() {
  stream_ = openStream_(media::StreamAddress(state_.address));
  stream_->SetVolume(state_.volume);
  stream_->Play();
}

void Radio::Save() const {
  if (available_) platform::WriteFileAtomically(folder_ / kStateFile, RadioStateText(state_));
}

}  // namespace brisknot::radio
