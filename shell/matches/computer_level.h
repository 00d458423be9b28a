#pragma once

#include "engine/player_levels.h"
#include "settings/inifile/settings.h"
#include "settings/words/message_id.h"

namespace brisknot::shell {

// The level the computer plays a match at: the one chosen in the options,
// but Standard in a rated match, whose result the club's services count.
engine::PlayerLevel PlayedLevel(settings::ComputerLevel chosen, bool rated);

// The level's name in the options and in the table's hint.
words::MessageId LevelWord(engine::PlayerLevel level);

}  // namespace brisknot::shell
