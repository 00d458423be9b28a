#pragma once

#include <filesystem>
#include <vector>

namespace brisknot::midi {

// Where the outputs FluidSynth plays to show themselves: the sound server's
// sockets (PulseAudio, or PipeWire) and ALSA's devices.
struct AudioPlaces {
  bool serverNamed = false;  // PULSE_SERVER names a server elsewhere
  std::vector<std::filesystem::path> serverSockets;
  std::filesystem::path alsaDevices;
};

// This machine's places, from the environment.
AudioPlaces SystemAudioPlaces();

// Whether a sound server or an ALSA playback device may take the tune: when
// neither is there, FluidSynth is not even loaded.
bool MayHaveAudioOutput(const AudioPlaces& places);

}  // namespace brisknot::midi
