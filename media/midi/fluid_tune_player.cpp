#include "media/midi/fluid_tune_player.h"

#include <fluidsynth.h>

#include <vector>

namespace brisknot::midi {

struct FluidTunePlayer::Synth {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_audio_driver_t* driver = nullptr;
  fluid_player_t* player = nullptr;

  ~Synth() {
    if (player) {
      fluid_player_stop(player);
      delete_fluid_player(player);
    }
    if (driver) delete_fluid_audio_driver(driver);
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }
};

FluidTunePlayer::FluidTunePlayer(std::filesystem::path soundfont, Output output, AudioPlaces places)
    : soundfont_(std::move(soundfont)), output_(output), places_(std::move(places)) {}

FluidTunePlayer::~FluidTunePlayer() = default;

bool FluidTunePlayer::Open() {
  tried_ = true;
  if (output_ == Output::kSoundServer && !MayHaveAudioOutput(places_)) return false;
  // FluidSynth reports a missing sound server on stderr; a machine without
  // one simply hears nothing.
  fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  auto synth = std::make_unique<Synth>();
  synth->settings = new_fluid_settings();
  // A lighter synthesizer than the default: the tune plays under the menu
  // on a machine that may have two cores.
  fluid_settings_setint(synth->settings, "synth.polyphony", 64);
  fluid_settings_setint(synth->settings, "synth.chorus.active", 0);
  // Only the samples of the instruments the tune plays are read into memory,
  // not the whole soundfont.
  fluid_settings_setint(synth->settings, "synth.dynamic-sample-loading", 1);
  fluid_settings_setnum(synth->settings, "synth.sample-rate", 44100);
  synth->synth = new_fluid_synth(synth->settings);
  if (!synth->synth || fluid_synth_sfload(synth->synth, soundfont_.c_str(), 1) == FLUID_FAILED) return false;
  // The desktop's sound server first (PulseAudio, or PipeWire speaking its
  // protocol), then ALSA's default device.
  if (output_ == Output::kDiscarded) fluid_settings_setstr(synth->settings, "audio.file.name", "/dev/null");
  const std::vector<const char*> drivers =
      output_ == Output::kDiscarded ? std::vector<const char*>{"file"} : std::vector<const char*>{"pulseaudio", "alsa"};
  for (const char* driver : drivers) {
    fluid_settings_setstr(synth->settings, "audio.driver", driver);
    synth->driver = new_fluid_audio_driver(synth->settings, synth->synth);
    if (synth->driver) break;
  }
  if (!synth->driver) return false;
  synth_ = std::move(synth);
  return true;
}

bool FluidTunePlayer::Play(const std::filesystem::path& file) {
  if (!tried_) Open();
  if (!synth_) return false;
  Stop();
  synth_->player = new_fluid_player(synth_->synth);
  if (!synth_->player || fluid_player_add(synth_->player, file.c_str()) != FLUID_OK ||
      fluid_player_play(synth_->player) != FLUID_OK) {
    Stop();
    return false;
  }
  return true;
}

void FluidTunePlayer::Stop() {
  if (!synth_ || !synth_->player) return;
  fluid_player_stop(synth_->player);
  delete_fluid_player(synth_->player);
  synth_->player = nullptr;
  fluid_synth_all_sounds_off(synth_->synth, -1);
}

bool FluidTunePlayer::IsPlaying() const {
  return synth_ && synth_->player && fluid_player_get_status(synth_->player) == FLUID_PLAYER_PLAYING;
}

bool FluidTunePlayer::IsUsable() const { return synth_ != nullptr; }

}  // namespace brisknot::midi
