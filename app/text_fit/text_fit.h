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

// Below this many pixels a text no longer reads, least of all in Chinese,
// Japanese or Korean.
inline constexpr int kSmallestLegiblePixels = 9;

// Texts wider than their control's text area: labels against their contents
// rectangle, the game's owner-drawn buttons against the room between their
// caps, other buttons against their style's contents rectangle, group box
// titles against the box, a tab bar's tabs against the bar (wider, it
// scrolls and hides the last ones), a table's column captions against their
// columns (a blank caption counts). Texts drawn smaller than
// kSmallestLegiblePixels count too. Hidden controls with a text are measured
// as well, since they show later with the same geometry; a hidden tab bar
// never shows.
std::vector<Overflow> TextsWiderThanControls(const QWidget& window);

// Visible controls with a text that leave their parent or run into a visible
// neighbour (a text control, a button, a box, an edit field or a list).
std::vector<Overflow> ControlsRunningIntoOthers(const QWidget& window);

}  // namespace brisknot::text_fit
