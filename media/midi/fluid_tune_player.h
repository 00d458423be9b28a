#pragma once

#include <filesystem>
#include <memory>

#include "media/midi/audio_output_places.h"

namespace brisknot::midi {

// Plays a MIDI file through FluidSynth and its own audio output thread,
// with the General MIDI soundfont the game depends on. Without a soundfont
// or an audio output it plays nothing and says so through IsUsable();
// without an audio output in sight (`places`) FluidSynth is not loaded.
class FluidTunePlayer {
 public:
  // Where the sound goes: the desktop's sound, or nowhere at the pace of a
  // sound card (for measuring what the synthesizer costs).
  enum class Output { kSoundServer, kDiscarded };

  explicit FluidTunePlayer(std::filesystem::path soundfont, Output output = Output::kSoundServer,
                           AudioPlaces places = SystemAudioPlaces());
  ~FluidTunePlayer();
  FluidTunePlayer(const FluidTunePlayer&) = delete;
  FluidTunePlayer& operator=(const FluidTunePlayer&) = delete;

  // Starts the file from its beginning; false when nothing can play it.
  bool Play(const std::filesystem::path& file);
  void Stop();
  // Until the end of the file, or Stop().
  bool IsPlaying() const;
  // Whether the synthesizer and an audio output could be opened (tried at
  // the first Play).
  bool IsUsable() const;

 private:
  struct Synth;
  bool Open();

  std::filesystem::path soundfont_;
  Output output_;
  AudioPlaces places_;
  std::unique_ptr<Synth> synth_;
  bool tried_ = false;
};

}  // namespace brisknot::midi
