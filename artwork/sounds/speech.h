#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "artwork/sounds/signal.h"

namespace brisknot::sounds {

// Several utterances spoken by one espeak-ng voice.
struct SpeechRequest {
  std::string voice;
  std::vector<std::string> texts;
};

// Speaks every request with the espeak-ng program, `parallel` processes at a
// time. Each request is spoken by one process, its texts separated by long
// pauses and cut apart there afterwards; when the cut does not give one part
// per text, each text is spoken on its own instead. Every clip comes back
// trimmed of silence and levelled. Nothing comes back for a request when
// espeak-ng is missing, fails or gives no sound. Temporary files go to `workFolder`.
std::vector<std::optional<std::vector<Signal>>> Speak(const std::vector<SpeechRequest>& requests,
                                                      const std::filesystem::path& workFolder, int parallel = 2);

// The SSML text that speaks `texts` one after another with long pauses between them.
std::string SsmlWithPauses(const std::vector<std::string>& texts);

}  // namespace brisknot::sounds
