// The club's news and chat, the statistics dial and the usage reports, from
// the main window.

#include <QDialog>

#include "online/club/request_runner.h"
#include "online/passport_window/passport_window.h"
#include "online/statistics/match_report.h"
#include "online/statistics/start_report.h"
#include "platform/codepage.h"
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
  club::ClubLink& link = started_.club->link();
  MenuBulletins::Hooks hooks{
      [this](std::string_view name) { context_.sounds.PlayEffect(name); },
      [this](const QUrl& url) { context_.dialogs.OpenInBrowser(url); },
      [this](QWidget* over) {
        online::TFormServerInfo passport(context_.Design(), over);
        passport.exec();
      },
      [this] {
        return news::PollingScene{screens_.shown == Screen::kMenu, screens_.shown == Screen::kTable,
                                  started_.bulletins->chatWindow() != nullptr};
      },
      [this] { return pictures_.scale.k; }};
  started_.bulletins = new MenuBulletins(*this, *screens_.menu, link, context_.programFolder.parent_path(),
                                 context_.Design(), std::move(hooks));
  context_.bulletins = started_.bulletins;
  // Logged in, the chat speaks with the account's nick, city, flag and sex.
  started_.bulletins->bulletins().WriteAsAccount([this]() -> std::optional<news::ChatAuthor> {
    const account::Account& account = started_.club->account();
    if (!account.logged_in()) return std::nullopt;
    const club::TQelUser& user = account.user();
    return news::ChatAuthor{platform::Cp1251ToUtf8(user.Nick), platform::Cp1251ToUtf8(user.City), user.Country2, user.Sex};
  });
  auto* face = screens_.menu->findChild<QWidget*>("ImClock2");
  started_.dial = new StatisticsDial(*face, link, [this] {
    const account::Account& account = started_.club->account();
    return statistics::DialAccount{account.logged_in(), account.user().Nick, account.user().Pw};
  });
  // The window shows first, then the club's start, then the report.
  AfterClubStart(*this, *started_.club, [this] {
    ReportStartToClub();
    started_.bulletins->Start();
  });
}

void TForm1::ShowBulletins(bool enteringMenu) {
  if (started_.bulletins) started_.bulletins->MenuEntered(enteringMenu);
  if (started_.dial) started_.dial->MenuBuilt();
}

void TForm1::WriteSettingsNow() {
  if (clubs_.mayGoOn) settings::WriteSettings(context_.programFolder / kSettingsFileName, settings());
}

void TForm1::ReportStartToClub() {
  statistics::ReportStart(started_.club->link(), clubs_.marker == "idd", context_.store, [this] { WriteSettingsNow(); });
}

void TForm1::ReportFinishedMatch() {
  // Practice against another level counts for nobody.
  if (!started_.club || match_->seated().Practice()) return;
  const engine::DealState& state = match_->game().state();
  statistics::FinishedMatch finished;
  finished.difference = state.match_difference;
  const rated::RatedPlay& rated = started_.club->rated();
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
  statistics::ReportMatch(started_.club->link(), finished);
}

}  // namespace brisknot::shell
