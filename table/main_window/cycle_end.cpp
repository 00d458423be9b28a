#include "dialogs/end_game/end_game_window.h"
#include "online/server_write/server_write_window.h"
#include "table/main_window/main_window.h"

// The end of a completed cycle: where its score stands and, after a club
// cycle against the computer, the offer to send it to the world top ten.
namespace brisknot::main_window {

void TForm1::ShowCycleEnd(const dialogs::CycleOutcome& outcome) {
  dialogs::TFormEndGame window(outcome, ui::DesignHost{store_, sources_, NoticeOverWindow()},
                               [this](std::string_view sound) { sounds_.PlayEffect(sound); }, this);
  window.exec();
}

void TForm1::EndClubCycle(const Match::Result& result, int general) {
  const bool lan = settings().networkPlay;
  // A club file that could not be rewritten has placed nothing.
  const club_files::TopTenEntry entry = result.topTen.value_or(club_files::TopTenEntry{0, general});
  ShowCycleEnd({lan ? dialogs::CycleKind::kNetwork : dialogs::CycleKind::kComputer, entry.place, entry.score});
  if (lan || !clubSession_) return;
  online::TFormServerWrite window(ui::DesignHost{store_, sources_, NoticeOverWindow()}, clubSession_->link(),
                                  entry.score, this);
  window.exec();
}

}  // namespace brisknot::main_window
