/*
 * Runs each picture group's maker in a fixed sequence on one output. The first eleven makers
 * return nothing. The last five report success and are chained with &&, so the result is false as
 * soon as one of them fails.
 */
#include "artwork/pictures/picture_set.h"

#include "artwork/pictures/account_stars.h"
#include "artwork/pictures/bulletin_pictures.h"
#include "artwork/pictures/button_pictures.h"
#include "artwork/pictures/chat_pictures.h"
#include "artwork/pictures/cursors.h"
#include "artwork/pictures/cycle_pictures.h"
#include "artwork/pictures/flags.h"
#include "artwork/pictures/graphics_library.h"
#include "artwork/pictures/intro_pictures.h"
#include "artwork/pictures/menu_animations.h"
#include "artwork/pictures/menu_pictures.h"
#include "artwork/pictures/online_icons.h"
#include "artwork/pictures/player_buttons.h"
#include "artwork/pictures/profile_pictures.h"
#include "artwork/pictures/radio_pictures.h"
#include "artwork/pictures/table_pictures.h"

namespace brisknot::art {

bool MakeAllPictures(ArtOutput& out) {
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
  // && short-circuits. If MakeLanguageFlags returns false, the menu animations, account stars,
  // cycle and bulletin pictures are not made at all.
  return MakeLanguageFlags(out) && MakeMenuAnimations(out) && MakeAccountStars(out) &&
         MakeCyclePictures(out) && MakeBulletinPictures(out);
}

}  // namespace brisknot::art
