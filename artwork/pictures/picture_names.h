#pragma once

// The names of the language-specific pictures, built from the language table
// so a new language or suffix cannot be forgotten here.

#include <QString>

#include <vector>

#include "settings/words/language.h"

namespace brisknot::art {

enum class CaptionStem { Cap, Elite, Net };

struct LocalisedPicture {
  CaptionStem stem;
  words::Language language;  // the language whose texts the picture shows
  QString name;              // "CapRus", "Net__Deu"
};

// "Cap", "Elite" and "Net__" for every distinct picture suffix (Japanese and
// Korean share the English pictures, so each name appears once).
std::vector<LocalisedPicture> CaptionPictureNames();

struct FlagPicture {
  words::Language language;
  QString name;         // "FlagOEng", "FlagOJap"
  QString countryCode;  // the flag's ISO 3166 code in the flag set: "gb", "jp"
};

// The large flag of every language: ten pictures.
std::vector<FlagPicture> FlagPictureNames();

}  // namespace brisknot::art
