/*
 * Lists the right-click items in menu order and decides, from each item's availability, whether it
 * can be chosen at a given moment.
 */
#include "shell/openings/popup_items.h"

#include <array>

namespace brisknot::shell {
namespace {

using words::MessageId;

// Speed alone sets separatorBefore, dividing the table-only items from the rest.
constexpr std::array<PopupItem, 9> kItems{{
    {PopupAction::kGeneralScore, MessageId::GeneralScore, PopupAvailability::kAtTable},
    {PopupAction::kExitToMenu, MessageId::ExitToMenu, PopupAvailability::kAtTable},
    {PopupAction::kChangeName, MessageId::ChangeName, PopupAvailability::kAtTable},
    {PopupAction::kHint, MessageId::Hint, PopupAvailability::kAtTable},
    {PopupAction::kSpeed, MessageId::Speed, PopupAvailability::kAlways, true},
    {PopupAction::kHelp, MessageId::Help, PopupAvailability::kAlways},
    {PopupAction::kAbout, MessageId::About, PopupAvailability::kAlways},
    {PopupAction::kRadio, MessageId::Radio, PopupAvailability::kAfterIntro},
    {PopupAction::kChat, MessageId::Chat, PopupAvailability::kAfterIntro},
}};

}  // namespace

std::span<const PopupItem> PopupItems() { return kItems; }

// For example, Radio (kAfterIntro) is enabled at kMenu and kTable but not at kIntro, while General
// score (kAtTable) is enabled only at kTable.
bool PopupItemEnabled(const PopupItem& item, PopupMoment moment) {
  switch (item.availability) {
    case PopupAvailability::kAtTable:
      return moment == PopupMoment::kTable;
    case PopupAvailability::kAfterIntro:
      return moment != PopupMoment::kIntro;
    case PopupAvailability::kAlways:
      break;
  }
  // kAlways, and any value outside the switch, ends here as enabled.
  return true;
}

}  // namespace brisknot::shell
