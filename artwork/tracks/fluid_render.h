#pragma once

#include <filesystem>
#include <string>

namespace brisknot::tracks {

// Plays a standard MIDI file through FluidSynth with the given soundfont,
// faster than real time, into a 16-bit stereo WAV file at `sampleRate`.
// Returns the reason when it cannot, or "" on success.
std::string RenderMidiToWav(const std::string& midi, const std::filesystem::path& soundfont,
                            const std::filesystem::path& wav, int sampleRate);

}  // namespace brisknot::tracks
