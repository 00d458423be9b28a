#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/paths.h"

namespace brisknot::addons {

// The files a player may fetch for the game, numbered as the options dialog's
// buttons know them.
enum class Addon {
  kCards06A = 1,
  kCards06B,
  kBackG03,
  kCalendar01,
  kRadioList,
  kRadio02,
  kCVoice3,
  kCards06C,
  kCGraph1,
};

inline constexpr std::array kAllAddons{
    Addon::kCards06A, Addon::kCards06B, Addon::kBackG03, Addon::kCalendar01, Addon::kRadioList,
    Addon::kRadio02,  Addon::kCVoice3,  Addon::kCards06C, Addon::kCGraph1,
};

// "QelCards06A.dll", "QelRadio.rad", ...
std::string_view AddonFileName(Addon addon);

// The add-on a button names: its file name without the extension, or the
// end of that ("QelCards06A", "06A", "Radio02", "Radio").
std::optional<Addon> AddonForCaption(std::string_view caption);

// Every add-on but the station list is a resource container.
bool IsContainer(Addon addon);

// Present when the file lies in the program folder or in its parent, where the
// games of the family share their downloads.
bool IsAddonPresent(Addon addon, const platform::ProgramFolders& folders);

// Where a download goes: the shared parent folder.
std::filesystem::path AddonTarget(Addon addon, const platform::ProgramFolders& folders);

// The server's address joined with "/downloads/progr/cards/" and the file name.
std::string AddonUrl(std::string_view serverBase, Addon addon);

}  // namespace brisknot::addons
