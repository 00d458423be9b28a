#pragma once

// Window decorations of the game's dialogs: they have one size, so the window
// manager offers a title and a close box, never maximise or minimise.

class QWidget;

namespace brisknot::dialogs {

void WithoutResizeButtons(QWidget& dialog);

}  // namespace brisknot::dialogs
