#pragma once

namespace brisknot::shell {

// What a click on the menu asks for, apart from a member's button (which
// carries its slot). The main window decides what each one does.
enum class MenuAction {
  kNewPlayer,
  kExit,
  kViewMode,     // the member list between scores and ratings
  kTitleColour,  // the next colour of the title
  kOptions,
  kHistory,
  kTopTen,  // the club's own top ten
  kOtherGames,
  kDownload,
  kHelp,
  kTournament,
  kSupportUs,
  kWorldTopTen,
  kStatistics,
  kAccount,
};

}  // namespace brisknot::shell
