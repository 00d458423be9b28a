#pragma once

#include <QDate>
#include <QImage>
#include <QStringList>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "resources/names/back_names.h"
#include "resources/names/deck_table.h"
#include "resources/runtime/resource_names.h"
#include "resources/runtime/resource_sources.h"

namespace brisknot::resources {

// The small picture set's card pictures are exactly this size.
inline constexpr QSize kSmallCardPictureSize{69, 94};

// The card pictures the table draws from: the faces of the chosen deck and the
// backs of the chosen back set.
struct CardPictures {
  std::array<QImage, kCardCount> faces;  // by CardIndex
  std::vector<QImage> backs;             // back 1 first; seven or ten
};

// What a load did to its setting: the value now in use (the chosen one, or the
// built-in choice after a fallback, which the settings keep from now on) and
// the message the window shows when a library was missing.
struct LoadOutcome {
  int setting;
  std::optional<std::string> message;
};

// Loads the faces of deck 0 to 47 into `pictures`. A deck whose library is
// missing or damaged falls back to the built-in deck 0 with the message.
LoadOutcome LoadDeck(int deck, PictureSet set, const ResourceSources& sources, CardPictures& pictures);

// The resource names of a deck's 52 faces, in face order, and of a back set's
// backs, and where a load looks for them: a library, or the built-in set.
QStringList FaceNames(int deck, PictureSet set);
QStringList BackNames(int backSet, PictureSet set, CardShape shape);
std::optional<AddOnLibrary> DeckLibrary(int deck);
std::optional<AddOnLibrary> BacksLibrary(int backSet, PictureSet set, CardShape shape);

// Loads the backs of set 0 to 12 into `pictures`. A set whose library is
// missing falls back to set 0 with the message. The built-in set has no
// narrow backs of its own; without the library they are the wide backs
// resampled to the narrow shape.
LoadOutcome LoadBacks(int backSet, PictureSet set, CardShape shape, const ResourceSources& sources,
                      CardPictures& pictures);

// The back (1 to 10) for the coming deal: the weekday's back (Monday 1 to
// Sunday 7), back 7 when the back is fixed, and a random one of ten for the
// ten-back sets.
int ChooseBack(int backSet, bool fixedBack, QDate today, std::mt19937& random);

}  // namespace brisknot::resources
