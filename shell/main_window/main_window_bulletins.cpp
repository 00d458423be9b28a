// The club's news and chat, the statistics dial and the usage reports, from
// the main window.

#include <QDialog>

#include "online/club/request_runner.h"
#include "online/passport_window/passport_window.h"
#include "online/statistics/match_report.h"
#include "online/statistics/start_report.h"
#include "settings/inifile/settings_writer.h"
#include "shell/main_window/main_window.h"
#include "shell/menu/menu_bulletins.h"
#include "shell/menu/statistics_dial.h"
#include "ui/text/word_text.h"

namespace brisknot::shell {
namespace {

using words::MessageId;

// The series a LAN match agrees on: the welcome dialog offers one match.
constexpr int kLanSeriesMatches = 1;
constexpr int kStartPollMs = 50;

// The club's own start comes first: a program makes one request at a time,
// and a timer may fire while the start's request waits.
void AfterClubStart(QObject& window, const ClubSession& session, const std::function<void()>& then) {
  if (session.started() && !club::RequestRunning()) {
    then();
    return;
  }
  QTimer::singleShot(kStartPollMs, &window, [&window, &session, then] { AfterClubStart(window, session, then); });
}

}  // namespace

void TForm1::StartBulletins() {
  club::ClubLink& link = clubSession_->link();
  MenuBulletins::Hooks hooks{
      [this](std::string_view name) { sounds_.PlayEffect(name); },
      [this](const QUrl& url) { dialogs_.OpenInBrowser(url); },
      [this](QWidget* over) {
        online::TFormServerInfo passport(ui::DesignHost{store_, sources_, NoticeOverWindow()}, over);
        passport.exec();
      },
      [this] {
        return news::PollingScene{screen_ == Screen::kMenu, screen_ == Screen::kTable,
                                  bulletins_->chatWindow() != nullptr};
      },
      [this] { return scale_.k; }};
  bulletins_ = new MenuBulletins(*this, *menu_, link, programFolder_.parent_path(),
                                 ui::DesignHost{store_, sources_, NoticeOverWindow()}, std::move(hooks));
  context_.bulletins = bulletins_;
  auto* face = menu_->findChild<QWidget*>("ImClock2");
  dial_ = new StatisticsDial(*face, link, [this] {
    const account::Account& account = clubSession_->account();
    return statistics::DialAccount{account.logged_in(), account.user().Nick, account.user().Pw};
  });
  // The window shows first, then the club's start, then the report.
  AfterClubStart(*this, *clubSession_, [this] {
    ReportStartToClub();
    bulletins_->Start();
  });
}

void TForm1::ShowBulletins(bool enteringMenu) {
  if (bulletins_) bulletins_->MenuEntered(enteringMenu);
  if (dial_) dial_->MenuBuilt();
}

void TForm1::WriteSettingsNow() {
  if (mayWriteSettings_) settings::WriteSettings(programFolder_ / kSettingsFileName, settings());
}

void TForm1::ReportStartToClub() {
  statistics::ReportStart(clubSession_->link(), clubs_.marker == "idd", store_, [this] { WriteSettingsNow(); });
}

void TForm1::ReportFinishedMatch() {
  // Practice against another level counts for nobody.
  if (!clubSession_ || match_->seated().Practice()) return;
  const engine::DealState& state = match_->game().state();
  statistics::FinishedMatch finished;
  finished.difference = state.match_difference;
  const rated::RatedPlay& rated = clubSession_->rated();
  if (state.mode.tournament) {
    finished.kind = statistics::MatchKind::kTournament;
    finished.tournament_seat = state.mode.tournament_first_seat ? 1 : 2;
  } else if (state.mode.lan != engine::LanRole::Alone) {
    finished.kind = state.mode.lan == engine::LanRole::Host ? statistics::MatchKind::kLanHost
                                                              : statistics::MatchKind::kLanClient;
    finished.lan_games = kLanSeriesMatches;
  } else {
    // A rated match counts in the account's record, any other in the club file's.
    const SeatedMember& seated = match_->seated();
    finished.match_counter = (rated.busy() ? rated.record().Kon
                                              : (seated.before ? seated.before->matchCount : 0)) + 1;
  }
  statistics::ReportMatch(clubSession_->link(), finished);
}

}  // namespace brisknot::shell
