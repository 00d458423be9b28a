/*
 * Maps menu and right-click actions to the functions that open their windows, using two constant
 * tables searched in order. The Open* functions are only declared here and are defined in their
 * own opening files. The two local ones forward to the media and the bulletins, and do nothing
 * until start-up has created them. An action without a row yields null.
 */
#include "shell/openings/opening_table.h"

#include <algorithm>
#include <array>
#include <utility>

#include "shell/menu/menu_bulletins.h"
#include "shell/menu/menu_media.h"

// Every window the menu and the right-click menu open. A new window is an
// opening file of its own and a row here.
namespace brisknot::shell {

void OpenAccountWindow(ProgramContext& context);
void OpenClubJoiningHelp(ProgramContext& context);
void OpenClubTopTen(ProgramContext& context);
void OpenGeneralScore(ProgramContext& context);
void OpenHelpPages(ProgramContext& context);
void OpenHistoryWindow(ProgramContext& context);
void OpenOptionsWindow(ProgramContext& context);
void OpenOtherGames(ProgramContext& context);
void OpenSpeedWindow(ProgramContext& context);
void OpenAboutWindow(ProgramContext& context);
void OpenStatisticsWindow(ProgramContext& context);
void OpenSupportWindow(ProgramContext& context);
void OpenTournamentFromMenu(ProgramContext& context);
void OpenWorldTopTenFromMenu(ProgramContext& context);

namespace {

void OpenRadioWindow(ProgramContext& context) {
  if (context.media) context.media->OpenRadioWindow();
}

void OpenChatWindow(ProgramContext& context) {
  if (context.bulletins) context.bulletins->OpenChat();
}

// The first matching row wins, so a later duplicate would never be reached; kHelp here and in the
// popup table opens the same help pages.
constexpr std::array kMenuOpenings = {
    std::pair{MenuAction::kOptions, &OpenOptionsWindow},
    std::pair{MenuAction::kHistory, &OpenHistoryWindow},
    std::pair{MenuAction::kTopTen, &OpenClubTopTen},
    std::pair{MenuAction::kWorldTopTen, &OpenWorldTopTenFromMenu},
    std::pair{MenuAction::kStatistics, &OpenStatisticsWindow},
    std::pair{MenuAction::kAccount, &OpenAccountWindow},
    std::pair{MenuAction::kHelp, &OpenHelpPages},
    std::pair{MenuAction::kOtherGames, &OpenOtherGames},
    std::pair{MenuAction::kSupportUs, &OpenSupportWindow},
    std::pair{MenuAction::kDownload, &OpenClubJoiningHelp},
    std::pair{MenuAction::kTournament, &OpenTournamentFromMenu},
};

// kExitToMenu, kChangeName and kHint have no row, so PopupOpening returns null for them.
constexpr std::array kPopupOpenings = {
    std::pair{PopupAction::kGeneralScore, &OpenGeneralScore},
    std::pair{PopupAction::kHelp, &OpenHelpPages},
    std::pair{PopupAction::kSpeed, &OpenSpeedWindow},
    std::pair{PopupAction::kAbout, &OpenAboutWindow},
    std::pair{PopupAction::kRadio, &OpenRadioWindow},
    std::pair{PopupAction::kChat, &OpenChatWindow},
};

// A linear search over any table of (action, function) pairs; each row's function converts to
// Opening.
template <typename Table, typename Action>
Opening Find(const Table& table, Action action) {
  const auto row = std::find_if(table.begin(), table.end(), [action](const auto& entry) { return entry.first == action; });
  // No match gives null rather than a default opening.
  return row == table.end() ? nullptr : row->second;
}

}  // namespace

Opening MenuOpening(MenuAction action) { return Find(kMenuOpenings, action); }
Opening PopupOpening(PopupAction action) { return Find(kPopupOpenings, action); }

}  // namespace brisknot::shell
