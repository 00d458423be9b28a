#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "artwork/sounds/signal.h"

namespace brisknot::sounds {

// A RIFF WAVE file, PCM 16-bit mono, with samples clamped to -1..1.
std::string EncodeWav(const Signal& signal);

// Reads PCM 16-bit mono WAV bytes. A data chunk that claims more bytes than
// the file holds is read to the end of the file: programs that stream a WAV
// to a pipe cannot know the length when they write the header. Anything else
// that is not PCM 16-bit mono gives nothing.
std::optional<Signal> DecodeWav(std::string_view bytes);

}  // namespace brisknot::sounds
