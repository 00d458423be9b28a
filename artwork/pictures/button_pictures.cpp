#include "artwork/pictures/button_pictures.h"

#include "artwork/pictures/paint_kit.h"
#include "ui/button/button_art.h"
#include "ui/button/button_pictures.h"

namespace brisknot::art {

void MakeButtonPictures(ArtOutput& out) {
  using namespace brisknot::button;
  // The button's own artwork, so that the stored pictures and the button's
  // drawing without resources are the same.
  for (ButtonLook look : {ButtonLook::Classic, ButtonLook::New}) {
    for (THeightSB set : {THeightSB::D30, THeightSB::D45, THeightSB::D60}) {
      for (ButtonPiece piece : {ButtonPiece::LeftCap, ButtonPiece::RightCap, ButtonPiece::Middle}) {
        out.SavePng(kBuiltIn, ButtonPictureName(look, set, piece), DrawButtonPicture(look, set, piece));
      }
    }
  }
  // The smooth resampler only needs an RGBA picture to resize.
  out.SavePng(kBuiltIn, "GFree", Canvas(8, 8));
}

}  // namespace brisknot::art
