#pragma once

// The buttons' focus mark over a button that draws no focus of its own (a
// picture, a flat icon), shown while it holds the focus.

class QAbstractButton;

namespace brisknot::button {

void ShowFocusMark(QAbstractButton& button);

}  // namespace brisknot::button
