#include "table/main_window/account_opening.h"

#include <QFileDialog>
#include <QPointer>

#include "online/account_window/account_window.h"
#include "online/account_window/club_account_desk.h"
#include "online/passport_window/passport_window.h"
#include "online/profile_editor/profile_editor.h"
#include "dialogs/end_game/end_game_scene.h"
#include "table/main_window/club_rated_match.h"
#include "table/main_window/main_window.h"
#include "ui/text/word_text.h"

namespace brisknot::main_window {

using words::MessageId;

// What the account window works with; it lives as long as the window.
struct AccountOpening {
  AccountOpening(account::Account& account, club::ClubLink& link, ui::DesignHost design)
      : desk(account, link), host{std::move(design), desk, {}, {}, {}, {}} {}
  online::ClubAccountDesk desk;
  online::AccountWindowHost host;
  QPointer<QWidget> over;  // the window, once it is there: messages show over it
};

namespace {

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

std::shared_ptr<AccountOpening> TForm1::NewAccountOpening() {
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
  return opening;
}

void TForm1::OpenAccount() {
  if (!clubSession_) return;
  auto opening = NewAccountOpening();
  auto* window = new online::TFAcc1(opening->host, this);
  opening->over = window;
  window->setAttribute(Qt::WA_DeleteOnClose);
  connect(window, &QDialog::finished, this, [opening] {});  // the opening lives as long as the window
  window->open();
}

bool TForm1::ChargeRatedMatch() {
  if (!clubSession_ || !clubSession_->account().logged_in() || settings().networkPlay) return true;
  auto opening = NewAccountOpening();
  opening->host.offersRating = true;
  {
    online::TFAcc1 window(opening->host, this);
    opening->over = &window;
    window.exec();
  }
  opening->over = this;
  // Logged in, only a match for the global rating is played against the computer.
  if (clubSession_->account().state() != account::AccountState::kRated) return false;
  rated::RatedPlay& rated = clubSession_->rated();
  if (rated.Register(RatedVoiceOver(this, dialogs_, sounds_))) {
    rated.MarkRunning();
    return true;
  }
  dialogs_.ShowNotice(this, ui::WordText(MessageId::CouldNotConnectToServer));
  return false;
}

void TForm1::SettleRatedMatch(int difference, int general) {
  if (!clubSession_ || !clubSession_->rated().busy()) return;
  const rated::RatedEnding ending = clubSession_->rated().End(difference, general, RatedVoiceOver(this, dialogs_, sounds_));
  if (!ending.cycle) return;
  if (ending.cycle->reward < 0) dialogs_.ShowNotice(this, ui::WordText(MessageId::RewardNotCredited));
  ShowCycleEnd({dialogs::CycleKind::kAccount, ending.cycle->place, ending.cycle->score, ending.cycle->reward});
}

}  // namespace brisknot::main_window
