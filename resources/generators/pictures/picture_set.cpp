/*
 * Builds every generated picture into one output by running each maker in a fixed order.
 */
#include "resources/generators/pictures/picture_set.h"

#include "resources/generators/pictures/account_stars.h"
#include "resources/generators/pictures/bulletin_pictures.h"
#include "resources/generators/pictures/button_pictures.h"
#include "resources/generators/pictures/chat_pictures.h"
#include "resources/generators/pictures/cursors.h"
#include "resources/generators/pictures/cycle_pictures.h"
#include "resources/generators/pictures/flags.h"
#include "resources/generators/pictures/graphics_library.h"
#include "resources/generators/pictures/intro_pictures.h"
#include "resources/generators/pictures/menu_animations.h"
#include "resources/generators/pictures/menu_pictures.h"
#include "resources/generators/pictures/online_icons.h"
#include "resources/generators/pictures/player_buttons.h"
#include "resources/generators/pictures/profile_pictures.h"
#include "resources/generators/pictures/radio_pictures.h"
#include "resources/generators/pictures/table_pictures.h"

namespace brisknot::art {

bool MakeAllPictures(ArtOutput& out) {
  // All makers share one ArtOutput, so its written list and failure count collect whatever each of
  // them saves through it.
  MakeIntroPictures(out);
  MakeMenuPictures(out);
  MakeTablePictures(out);
  MakeButtonPictures(out);
  MakeCursors(out);
  MakeRadioPictures(out);
  MakePlayerButtons(out);
  MakeGraphicsLibrary(out);
  MakeOnlineIcons(out);
  MakeChatPictures(out);
  MakeProfilePictures(out);
  // The results of the first eleven makers are not used; only these five decide the return value.
  // Since && stops at the first false, the makers after a failing one are not run and their
  // pictures are not written.
  return MakeLanguageFlags(out) && MakeMenuAnimations(out) && MakeAccountStars(out) &&
         MakeCyclePictures(out) && MakeBulletinPictures(out);
}

}  // namespace brisknot::art
