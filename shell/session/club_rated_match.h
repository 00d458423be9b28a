#pragma once

#include "media/sound_output.h"
#include "online/rated_match/rated_play.h"
#include "shell/session/window_dialogs.h"

class QWidget;

namespace brisknot::shell {

// How a rated match speaks over `over`: the failure sound, waits that keep
// the window painting, and the Yes/No questions to repeat.
rated::RatedVoice RatedVoiceOver(QWidget* over, WindowDialogs& dialogs, media::SoundOutput& sounds);

}  // namespace brisknot::shell
