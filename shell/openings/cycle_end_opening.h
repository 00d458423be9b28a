#pragma once

#include "dialogs/end_game/end_game_scene.h"
#include "shell/matches/match.h"
#include "shell/openings/program_context.h"

namespace brisknot::shell {

// A completed cycle's window: its place, result and reward.
void OpenCycleEnd(ProgramContext& context, const dialogs::CycleOutcome& outcome);
// After a club cycle: its window and, against the computer, the offer to send
// its score to the world top ten.
void OpenClubCycleEnd(ProgramContext& context, const Match::Result& result, int general);

}  // namespace brisknot::shell
