#pragma once

// Measures every text a window shows in its controls against the room the
// control draws it in, with the font the control draws it with.

#include <QString>

#include <vector>

class QWidget;

namespace brisknot::text_fit {

struct Overflow {
  QString control;  // the control's class and object name
  QString text;
  QString fault;    // what does not fit, with the figures
};

// Texts wider than their control's text area: labels against their contents
// rectangle, the game's owner-drawn buttons against the room between their
// caps, other buttons against their style's contents rectangle, group box
// titles against the box. Hidden controls with a text are measured too, since
// they show later with the same geometry.
std::vector<Overflow> TextsWiderThanControls(const QWidget& window);

// Visible controls with a text that leave their parent or run into a visible
// neighbour (a text control, a button or a box).
std::vector<Overflow> ControlsRunningIntoOthers(const QWidget& window);

}  // namespace brisknot::text_fit
