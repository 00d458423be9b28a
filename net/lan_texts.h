#pragma once

#include <string>

#include "engine/deal_state.h"

namespace brisknot::net {

// What the error box says when the other side of a running match is gone:
// the host names the "Client", the client the "Server". UTF-8, in the current
// language, with the line break as a text widget wants it.
std::string InterruptedGameText(engine::LanRole noticed_by);

// What the waiting dialog shows while a client has no host to play with.
std::string NoAccessibleGamesText();

}  // namespace brisknot::net
