// Synthesizes every sound effect into the built-in resources.
#include <cstdio>
#include <string>

#include "artwork/sounds/effects.h"
#include "artwork/sounds/output.h"
#include "artwork/sounds/wav.h"

int main(int argc, char** argv) {
  using namespace brisknot::sounds;
  const auto artFolder = ArtFolderFromArguments(argc, argv);
  if (!artFolder) return 2;
  for (const SoundEffect& effect : SoundEffects()) {
    // Each effect is rendered and written as builtin/<name>.wav in table order; the first failed
    // write ends the program, leaving earlier files in place.
    if (!WriteArt(*artFolder, "builtin", std::string(effect.name) + ".wav", EncodeWav(RenderEffect(effect)))) return 1;
  }
  return 0;
}
