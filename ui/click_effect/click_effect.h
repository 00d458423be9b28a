#pragma once

#include <QWidget>

#include "resources/runtime/resource_sources.h"
#include "settings/store/settings_store.h"

class QAbstractButton;

namespace brisknot::ui {

// The click effect: a ring spreading from the mouse, drawn over a grab of our
// own window (never of the screen) in 30 frames 12 ms apart; then the window
// shows as before. Nothing happens without the graphics library.
void PlayClickEffect(QWidget& window, const resources::ResourceSources& sources);

// A click on the button first plays the click effect over its window while
// the buttons' effect is on. Given before the button's own action is
// connected, so the effect is seen before the window acts or closes.
void ClickEffectFirst(QAbstractButton& button, settings::SettingsStore& store,
                      const resources::ResourceSources& sources);

}  // namespace brisknot::ui
