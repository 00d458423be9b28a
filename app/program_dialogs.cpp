#include "app/program_dialogs.h"

#include "ui/notice_box/notice_box.h"
#include "net/password_dialog/password_dialog.h"
#include "net/password_dialog/welcome_design.h"

namespace brisknot::app {
namespace {

// The welcome dialog pads the name and password to their columns.
std::string WithoutPadding(const std::string& field) {
  const auto end = field.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : field.substr(0, end + 1);
}

std::optional<shell::PlayerEntry> EntryOf(const std::optional<net::CurrentPlayer>& player) {
  if (!player) return std::nullopt;
  return shell::PlayerEntry{WithoutPadding(player->name), WithoutPadding(player->password)};
}

// The welcome dialog's look; a missing picture is told over `parent`.
net::WelcomeDesign Design(QWidget* parent, settings::SettingsStore& store, const resources::ResourceSources& sources) {
  return net::LoadWelcomeDesign({store, sources, [parent](const QString& text) { dialogs::ShowNotice(parent, text); }});
}

}  // namespace

void ProgramDialogs::ShowError(QWidget* parent, const QString& text) { dialogs::ShowError(parent, text); }

void ProgramDialogs::ShowNotice(QWidget* parent, const QString& text) { dialogs::ShowNotice(parent, text); }

bool ProgramDialogs::AskYesNo(QWidget* parent, const QString& question) {
  return dialogs::AskYesNo(parent, question);
}

std::optional<shell::PlayerEntry> ProgramDialogs::AskMemberPassword(QWidget* parent, int slot,
                                                                          const std::string& memberLine) {
  return EntryOf(
      net::TFormPassword::AskMemberPassword(parent, slot, memberLine, Design(parent, store_, sources_)));
}

std::optional<shell::PlayerEntry> ProgramDialogs::AskNewPlayer(QWidget* parent, const QString& proposedName,
                                                                     int longestName) {
  return EntryOf(
      net::TFormPassword::AskNewPlayer(parent, proposedName, longestName, Design(parent, store_, sources_)));
}

std::optional<shell::PlayerEntry> ProgramDialogs::AskNetworkPlayer(QWidget* parent, int slot,
                                                                         const std::string& memberLine,
                                                                         const QString& proposedName,
                                                                         net::LanSetUp& lan) {
  const net::WelcomeDesign design = Design(parent, store_, sources_);
  lan.waitBackground = net::LoadWaitingBackground({store_, sources_, {}});
  return EntryOf(net::TFormPassword::AskNetworkPlayer(parent, slot, memberLine, proposedName, lan, design));
}

}  // namespace brisknot::app
