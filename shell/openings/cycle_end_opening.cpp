#include "dialogs/end_game/end_game_window.h"
#include "online/server_write/server_write_window.h"
#include "shell/openings/cycle_end_opening.h"

// The end of a completed cycle: where its score stands and, after a club
// cycle against the computer, the offer to send it to the world top ten.
namespace brisknot::shell {

void OpenCycleEnd(ProgramContext& context, const dialogs::CycleOutcome& outcome) {
  media::SoundOutput& sounds = context.sounds;
  dialogs::TFormEndGame window(outcome, context.Design(), [&sounds](std::string_view sound) { sounds.PlayEffect(sound); },
                               &context.window);
  window.exec();
}

void OpenClubCycleEnd(ProgramContext& context, const Match::Result& result, int general) {
  const bool lan = context.settings().networkPlay;
  // A club file that could not be rewritten has placed nothing.
  const club_files::TopTenEntry entry = result.topTen.value_or(club_files::TopTenEntry{0, general});
  OpenCycleEnd(context, {lan ? dialogs::CycleKind::kNetwork : dialogs::CycleKind::kComputer, entry.place, entry.score});
  if (lan || !context.club) return;
  online::TFormServerWrite window(context.Design(), context.club->link(), entry.score, &context.window);
  window.exec();
}

}  // namespace brisknot::shell
