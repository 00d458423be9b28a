#pragma once

#include "media/sound_output.h"
#include "online/rated_match/rated_play.h"
#include "table/main_window/window_dialogs.h"

class QWidget;

namespace brisknot::main_window {

// How a rated match speaks over `over`: the failure sound, waits that keep
// the window painting, and the Yes/No questions to repeat.
rated::RatedVoice RatedVoiceOver(QWidget* over, WindowDialogs& dialogs, media::SoundOutput& sounds);

}  // namespace brisknot::main_window
