#pragma once

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

// The chat window's own pictures in the built-in set: the tag of a message
// not yet seen ("GNew", 40 x 16), the refresh button at rest and under the
// mouse ("AdvButR", "AdvButG", 51 x 51) and the send button's glyph
// ("GChatSend", 22 x 22).
void MakeChatPictures(ArtOutput& out);

}  // namespace brisknot::art
