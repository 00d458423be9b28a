#pragma once

#include <QString>

#include <optional>

#include "engine/card.h"
#include "settings/words/language.h"

namespace brisknot::media {

// The clip of the voice library that speaks the card in the language
// ("Pi3QVoiceDeu"); nothing for an empty slot, a face-down card or bytes that
// are no card.
std::optional<QString> VoiceClipFor(engine::CardCode card, words::Language language);

}  // namespace brisknot::media
