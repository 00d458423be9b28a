#pragma once

#include "platform/shared_library.h"

namespace brisknot::midi {

// FluidSynth, opened when the tune first plays: the fluid_* functions the
// player calls are ours and hand over to it (fluidsynth_library.cpp), so that
// a run that plays no tune never maps FluidSynth and the audio libraries
// under it.
platform::SharedLibrary& FluidSynthLibrary();

}  // namespace brisknot::midi
