/*
 * Maps each Addon to its file name and derives from that name the caption match, the download URL
 * and the install target. Presence is checked in the program folder and in its parent, while
 * downloads always go to the parent, so one copy there counts for every game that shares the
 * folder.
 */
#include "addons/addon_files.h"

#include <string>

namespace brisknot::addons {

std::string_view AddonFileName(Addon addon) {
  switch (addon) {
    case Addon::kCards06A: return "QelCards06A.dll";
    case Addon::kCards06B: return "QelCards06B.dll";
    case Addon::kBackG03: return "QelBackG03.dll";
    case Addon::kCalendar01: return "QelCalendar01.dll";
    case Addon::kRadioList: return "QelRadio.rad";
    case Addon::kRadio02: return "QelRadio02.dll";
    case Addon::kCVoice3: return "QelCVoice3.dll";
    case Addon::kCards06C: return "QelCards06C.dll";
    case Addon::kCGraph1: return "QelCGraph1.dll";
  }
  return {};
}

std::optional<Addon> AddonForCaption(std::string_view caption) {
  // An empty caption would end every stem and match the first add-on, so it is refused first.
  if (caption.empty()) return std::nullopt;
  for (const Addon addon : kAllAddons) {
    const std::string_view name = AddonFileName(addon);
    // rfind finds the last dot, so the extension is cut. The station list's stem ends with "Radio"
    // and Radio02's does not, so each caption picks one add-on.
    const std::string_view stem = name.substr(0, name.rfind('.'));
    if (stem.ends_with(caption)) return addon;
  }
  return std::nullopt;
}

bool IsContainer(Addon addon) { return addon != Addon::kRadioList; }

bool IsAddonPresent(Addon addon, const platform::ProgramFolders& folders) {
  std::error_code error;
  for (const auto& folder : {folders.program, folders.family}) {
    if (!folder.empty() && std::filesystem::is_regular_file(folder / AddonFileName(addon), error)) return true;
  }
  return false;
}

std::filesystem::path AddonTarget(Addon addon, const platform::ProgramFolders& folders) {
  return folders.family / AddonFileName(addon);
}

std::string AddonUrl(std::string_view serverBase, Addon addon) {
  std::string url(serverBase);
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url + "/downloads/progr/cards/" + std::string(AddonFileName(addon));
}

}  // namespace brisknot::addons
