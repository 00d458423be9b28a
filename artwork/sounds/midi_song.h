#pragma once

#include <string>

namespace brisknot::sounds {

// "MidiSong": our own easy-going lounge tune for the menus, a minute long,
// format 1 with melody, chords, bass and light drums on General MIDI
// instruments. It ends on the dominant so the player's loop runs on smoothly.
std::string ComposeMidiSong();

}  // namespace brisknot::sounds
