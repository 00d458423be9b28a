#pragma once

#include "shell/openings/program_context.h"

namespace brisknot::shell {

// The tournament's lobby, modeless; a match it sees dealt goes to the
// context's `startRelayMatch`. Without an account it says to log in.
void OpenTournamentLobby(ProgramContext& context);

}  // namespace brisknot::shell
