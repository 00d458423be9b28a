#pragma once

#include <QWidget>

#include <functional>
#include <initializer_list>

#include "resources/runtime/resource_sources.h"
#include "settings/store/settings_store.h"

class QAbstractButton;

namespace brisknot::ui {

// The click effect: a ring spreading from the mouse, drawn over a grab of our
// own window (never of the screen) in 30 frames 12 ms apart; then the window
// shows as before. Nothing happens without the graphics library.
void PlayClickEffect(QWidget& window, const resources::ResourceSources& sources);
// The same from a point of the window: where a click was.
void PlayClickEffectAt(QWidget& window, QPoint centre, const resources::ResourceSources& sources);

// A click on each button first plays the click effect over its window, from
// the mouse when it is over the button and from the button's middle if not, while
// the buttons' effect is on. Given before the buttons' own actions are
// connected, so the effect is seen before the window acts or closes.
void ClickEffectFirst(std::initializer_list<QAbstractButton*> buttons, settings::SettingsStore& store,
                      const resources::ResourceSources& sources);

// ClickEffectFirst over a store and pictures the program holds, handed to
// windows that are built without them.
using ClickEffectGiver = std::function<void(std::initializer_list<QAbstractButton*>)>;
ClickEffectGiver GiveClickEffectOver(settings::SettingsStore& store, const resources::ResourceSources& sources);

}  // namespace brisknot::ui
