#pragma once

#include <QApplication>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <optional>
#include <string>

#include "net/password_dialog/password_dialog.h"
#include "ui/notice_box/address_opener.h"

namespace brisknot::shell {

// Who sits down at the table, in Windows-1251 without the record's padding.
struct PlayerEntry {
  std::string name;
  std::string password;
};

// The modal windows the main window opens. The program shows the real
// dialogs; tests answer in their place.
class WindowDialogs {
 public:
  virtual ~WindowDialogs() = default;
  virtual void ShowError(QWidget* parent, const QString& text) = 0;
  virtual void ShowNotice(QWidget* parent, const QString& text) = 0;
  virtual bool AskYesNo(QWidget* parent, const QString& question) = 0;
  // A page or file in the default browser (or the address to copy when there
  // is none); tests record it instead.
  virtual void OpenInBrowser(const QUrl& url) { dialogs::OpenAddress(QApplication::activeWindow(), url); }
  // The member of `slot` (its 59-character club line) once the password matched.
  virtual std::optional<PlayerEntry> AskMemberPassword(QWidget* parent, int slot, const std::string& memberLine) = 0;
  // A new name and password; the name at most `longestName` characters.
  virtual std::optional<PlayerEntry> AskNewPlayer(QWidget* parent, const QString& proposedName,
                                                  int longestName) = 0;
  // A network game's welcome: a member of `slot` 1 to 5 (its club line) or a
  // new player (6). It also starts `lan.connection` as host or client and
  // waits for the other player; the entry once the match can begin. A
  // confirmed dialog leaves the typed address and port in `lan`.
  virtual std::optional<PlayerEntry> AskNetworkPlayer(QWidget* parent, int slot, const std::string& memberLine,
                                                      const QString& proposedName, net::LanSetUp& lan) = 0;
};

}  // namespace brisknot::shell
