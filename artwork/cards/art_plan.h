#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "artwork/cards/deck_catalog.h"
#include "resources/names/card_names.h"

// The pictures the three generators write: which container, which name and
// which size. The generators draw by these lists, and a test holds them
// against what the loader asks for.
namespace brisknot::cards_art {

using resources::PictureSize;

struct PlannedPicture {
  std::string container;
  std::string name;
  PictureSize size;  // backgrounds come small and large; the large one counts as wide
};

// One card's faces for every job of its rank group.
std::vector<PlannedPicture> FacePictures(const std::vector<FaceJob>& jobs, int suit, int rank);
// One back of a set (numbered from 1) in all three sizes.
std::vector<PlannedPicture> BackPictures(int backSet, int back);
// One background design in one colour, small and large.
std::vector<PlannedPicture> BackgroundPictures(int style, int colour);

// Everything the faces, backs and backgrounds generators write.
std::vector<PlannedPicture> AllPlannedPictures();

}  // namespace brisknot::cards_art
