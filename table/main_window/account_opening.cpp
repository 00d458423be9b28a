#include "table/main_window/account_opening.h"

#include <QFileDialog>
#include <QPointer>

#include "online/account_window/account_window.h"
#include "online/account_window/club_account_desk.h"
#include "online/passport_window/passport_window.h"
#include "online/profile_editor/profile_editor.h"
#include "table/main_window/main_window.h"

namespace brisknot::main_window {
namespace {

// What the account window works with; it lives as long as the window.
struct AccountOpening {
  AccountOpening(account::Account& account, club::ClubLink& link, ui::DesignHost design)
      : desk(account, link), host{std::move(design), desk, {}, {}, {}, {}} {}
  online::ClubAccountDesk desk;
  online::AccountWindowHost host;
  QPointer<QWidget> over;  // the window, once it is there: messages show over it
};

QString ChooseJpeg(QWidget* parent) {
  return QFileDialog::getOpenFileName(parent, QString(), QString(), "JPEG (*.jpg *.jpeg)");
}

}  // namespace

void OpenPassport(QWidget* parent, settings::SettingsStore& store, const resources::ResourceSources& sources,
                  std::function<void(const QString&)> showNotice) {
  auto* passport = new online::TFormServerInfo(ui::DesignHost{store, sources, std::move(showNotice)}, parent);
  passport->setAttribute(Qt::WA_DeleteOnClose);
  passport->open();
}

void TForm1::OpenAccount() {
  if (!clubSession_) return;
  auto opening = std::make_shared<AccountOpening>(clubSession_->account(), clubSession_->link(),
                                                  ui::DesignHost{store_, sources_, NoticeOverWindow()});
  online::AccountWindowHost& host = opening->host;
  AccountOpening* shared = opening.get();
  shared->over = this;
  host.notify = [this, shared](const QString& text) { dialogs_.ShowNotice(shared->over, text); };
  host.ask = [this, shared](const QString& question) { return dialogs_.AskYesNo(shared->over, question); };
  host.openUrl = [this](const QUrl& url) { dialogs_.OpenInBrowser(url); };
  host.editProfile = [shared](QWidget* parent) {
    online::TFAcc2 editor(shared->host, ChooseJpeg, parent);
    editor.exec();
  };
  auto* window = new online::TFAcc1(host, this);
  opening->over = window;
  window->setAttribute(Qt::WA_DeleteOnClose);
  connect(window, &QDialog::finished, this, [this, opening] {
    if (clubSession_->account().state() == account::AccountState::kRated) StartRatedMatchFromAccount();
  });
  window->open();
}

// The rated online match begins here once the world ratings are part of the
// game; until then playing for the rating only lights the green lamp.
void TForm1::StartRatedMatchFromAccount() {}

}  // namespace brisknot::main_window
