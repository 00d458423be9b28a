#pragma once

#include "table/main_window/window_dialogs.h"

namespace brisknot::app {

// The game's real dialogs: the notice box, the error box, a Yes/No question
// and the welcome dialog with its network game.
class ProgramDialogs : public main_window::WindowDialogs {
 public:
  void ShowError(QWidget* parent, const QString& text) override;
  void ShowNotice(QWidget* parent, const QString& text) override;
  bool AskYesNo(QWidget* parent, const QString& question) override;
  std::optional<main_window::PlayerEntry> AskMemberPassword(QWidget* parent, int slot,
                                                            const std::string& memberLine) override;
  std::optional<main_window::PlayerEntry> AskNewPlayer(QWidget* parent, const QString& proposedName,
                                                       int longestName) override;
  std::optional<main_window::PlayerEntry> AskNetworkPlayer(QWidget* parent, int slot, const std::string& memberLine,
                                                           const QString& proposedName, net::LanSetUp& lan) override;
};

}  // namespace brisknot::app
