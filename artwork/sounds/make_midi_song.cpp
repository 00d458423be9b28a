// Writes the menu tune into the built-in resources.
#include "artwork/sounds/midi_song.h"
#include "artwork/sounds/output.h"

int main(int argc, char** argv) {
  using namespace brisknot::sounds;
  const auto artFolder = ArtFolderFromArguments(argc, argv);
  if (!artFolder) return 2;
  return WriteArt(*artFolder, "builtin", "MidiSong.mid", ComposeMidiSong()) ? 0 : 1;
}
