#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace brisknot::shell {

// What a player logged in to the account plays against the computer.
enum class MatchChoice { kRated, kFriendly, kNone };

// The question put before such a match: a match for the global rating or a
// friendly one, or none (Cancel, Escape). Unopened.
QMessageBox* MakeMatchChoiceBox(QWidget* parent);

MatchChoice AskMatchChoice(QWidget* parent);

}  // namespace brisknot::shell
