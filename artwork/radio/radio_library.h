#pragma once

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

inline constexpr std::string_view kRadioLibrary = "QelRadio02";

// The radio dialog's pictures for "QelRadio02.dll": the big switch playing
// ("RRADIO_MAING") and stopped ("RRADIO_MAINR"), 145 x 90; the volume scale
// "RRADIO_VOLUME00" to "RRADIO_VOLUME10"; the logo frame "RRADIO_RAMKA",
// 180 x 180; and the 150 x 150 logos shown inside it: one per station of the
// club's own list and "RRADIO_LOGO_RADIOUN" for a station that is not in it.
bool MakeRadioLibrary(ArtOutput& out);

}  // namespace brisknot::art
