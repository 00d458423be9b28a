#pragma once

#include "resources/runtime/resource_sources.h"
#include "settings/store/settings_store.h"
#include "shell/session/window_dialogs.h"

namespace brisknot::app {

// The game's real dialogs: the notice box, the error box, a Yes/No question
// and the welcome dialog with its network game, in the look the settings
// choose.
class ProgramDialogs : public shell::WindowDialogs {
 public:
  ProgramDialogs(settings::SettingsStore& store, const resources::ResourceSources& sources)
      : store_(store), sources_(sources) {}

  void ShowError(QWidget* parent, const QString& text) override;
  void ShowNotice(QWidget* parent, const QString& text) override;
  bool AskYesNo(QWidget* parent, const QString& question) override;
  std::optional<shell::PlayerEntry> AskMemberPassword(QWidget* parent, int slot,
                                                            const std::string& memberLine) override;
  std::optional<shell::PlayerEntry> AskNewPlayer(QWidget* parent, const QString& proposedName,
                                                       int longestName) override;
  std::optional<shell::PlayerEntry> AskNetworkPlayer(QWidget* parent, int slot, const std::string& memberLine,
                                                           const QString& proposedName, net::LanSetUp& lan) override;

 private:
  settings::SettingsStore& store_;
  const resources::ResourceSources& sources_;
};

}  // namespace brisknot::app
