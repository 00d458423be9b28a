// Writes the menu tune into the built-in resources.
#include "resources/generators/sounds/midi_song.h"
#include "resources/generators/sounds/output.h"

int main(int argc, char** argv) {
  using namespace brisknot::sounds;
  const auto artFolder = ArtFolderFromArguments(argc, argv);
  if (!artFolder) return 2;
  return WriteArt(*artFolder, "builtin", "MidiSong.mid", ComposeMidiSong()) ? 0 : 1;
}
