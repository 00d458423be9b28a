/*
 * Loads what the statistics dial draws one item with. The ten digits and the minus are looked up
 * under a stem that depends on the mode, and the icon of the figure's source is scaled to a fixed
 * 16-pixel square.
 */
#include "shell/menu/dial_pictures.h"

#include "shell/menu/builtin_pictures.h"

namespace brisknot::shell {
namespace {

using statistics::DialMode;

constexpr int kIconSide = 16;

// The stem of the item's digit pictures: the stem and a digit, or "M" for the minus.
QString DigitStem(DialMode mode) {
  switch (mode) {
    case DialMode::kDynamicIq: return "GRClock";
    case DialMode::kGamesWithPc: return "GAClock";
    case DialMode::kBestWindows: return "GGClock";
    case DialMode::kBestAndroid: return "GYClock";
    case DialMode::kBestAccount: return "GVClock";
    case DialMode::kBalance: return "GLClock";
    case DialMode::kMembers: break;
  }
  // kMembers, and any value the switch does not name, falls through to the GNClock stem.
  return "GNClock";
}

// Where the item's figure comes from.
QString IconName(DialMode mode) {
  switch (mode) {
    case DialMode::kDynamicIq:
    case DialMode::kGamesWithPc:
    case DialMode::kBestWindows: return "Windows";
    case DialMode::kBestAndroid: return "Android";
    case DialMode::kBalance: return "GQels128";
    case DialMode::kBestAccount:
    case DialMode::kMembers: break;
  }
  // kBestAccount, kMembers and any value the switch does not name use Account48.
  return "Account48";
}

}  // namespace

DialPictures LoadDialPictures(DialMode mode) {
  DialPictures pictures;
  const QString stem = DigitStem(mode);
  // The pictures are named stem plus digit, so kDynamicIq uses GRClock0 to GRClock9 and GRClockM.
  // A name missing from the set leaves a null image in that slot.
  for (int digit = 0; digit < 10; ++digit) pictures.digits[std::size_t(digit)] = BuiltInPicture(stem + QString::number(digit));
  pictures.minus = BuiltInPicture(stem + "M");
  // Ignoring the aspect ratio forces exactly 16 x 16 whatever the source's shape. A missing
  // picture gives a null icon.
  pictures.icon = BuiltInPicture(IconName(mode)).scaled(kIconSide, kIconSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return pictures;
}

}  // namespace brisknot::shell
