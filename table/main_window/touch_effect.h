#pragma once

#include <QWidget>

#include "resources/runtime/resource_sources.h"

namespace brisknot::main_window {

// The click effect: a ring spreading from the mouse, drawn over a grab of our
// own window (never of the screen) in 30 frames 12 ms apart; then the window
// shows as before. Nothing happens without the graphics library.
void PlayTouchEffect(QWidget& window, const resources::ResourceSources& sources);

}  // namespace brisknot::main_window
