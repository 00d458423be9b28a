#include "app/program_dialogs.h"

#include "ui/notice_box/notice_box.h"
#include "net/password_dialog/password_dialog.h"

namespace brisknot::app {
namespace {

// The welcome dialog pads the name and password to their columns.
std::string WithoutPadding(const std::string& field) {
  const auto end = field.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : field.substr(0, end + 1);
}

std::optional<main_window::PlayerEntry> EntryOf(const std::optional<net::CurrentPlayer>& player) {
  if (!player) return std::nullopt;
  return main_window::PlayerEntry{WithoutPadding(player->name), WithoutPadding(player->password)};
}

}  // namespace

void ProgramDialogs::ShowError(QWidget* parent, const QString& text) { dialogs::ShowError(parent, text); }

void ProgramDialogs::ShowNotice(QWidget* parent, const QString& text) { dialogs::ShowNotice(parent, text); }

bool ProgramDialogs::AskYesNo(QWidget* parent, const QString& question) {
  return dialogs::AskYesNo(parent, question);
}

std::optional<main_window::PlayerEntry> ProgramDialogs::AskMemberPassword(QWidget* parent, int slot,
                                                                          const std::string& memberLine) {
  return EntryOf(net::TFormPassword::AskMemberPassword(parent, slot, memberLine));
}

std::optional<main_window::PlayerEntry> ProgramDialogs::AskNewPlayer(QWidget* parent, const QString& proposedName,
                                                                     int longestName) {
  return EntryOf(net::TFormPassword::AskNewPlayer(parent, proposedName, longestName));
}

std::optional<main_window::PlayerEntry> ProgramDialogs::AskNetworkPlayer(QWidget* parent, int slot,
                                                                         const std::string& memberLine,
                                                                         const QString& proposedName,
                                                                         net::LanSetUp& lan) {
  return EntryOf(net::TFormPassword::AskNetworkPlayer(parent, slot, memberLine, proposedName, lan));
}

}  // namespace brisknot::app
