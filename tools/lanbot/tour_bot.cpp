#include "tools/lanbot/tour_bot.h"
#include "engine/turns.h"

#include "online/club/account_requests.h"
#include "online/club/club_pages.h"
#include "online/club/tournament_requests.h"

namespace brisknot::lanbot {
namespace {

using engine::Phase;
using relay::Ending;

constexpr int kTables = 10;
constexpr const char* kEmptySeat = "X";

// The club lists table 10 first.
const club::TQelTable& TableNumbered(const std::array<club::TQelTable, kTables>& tables, int table) {
  return tables[kTables - table];
}

club::ClubAddresses AddressesFor(const std::string& base_url) {
  return club::AddressesOf(base_url).value_or(club::BuiltInAddresses());
}

}  // namespace

QString EndingName(Ending ending) {
  switch (ending) {
    case Ending::PartnerLeft:
      return "partner-left";
    case Ending::OpponentLeft:
      return "opponent-left";
    case Ending::OpponentTimedOut:
      return "opponent-timed-out";
    case Ending::OwnTimeOut:
      return "own-time-out";
    case Ending::ConnectionLost:
      return "connection-lost";
  }
  return "unknown";
}

TourBot::TourBot(Settings settings, QObject* parent)
    : QObject(parent),
      settings_(std::move(settings)),
      club_(AddressesFor(settings_.base_url)),
      link_(connection_),
      game_(link_, view_) {
  ticker_.setInterval(settings_.tick_ms);
  connect(&ticker_, &QTimer::timeout, this, &TourBot::Tick);
  seat_timer_.setSingleShot(true);
  seat_timer_.setInterval(settings_.seat_retry);
  connect(&seat_timer_, &QTimer::timeout, this, &TourBot::LookForSeat);
  connect(&link_, &relay::RelayTableLink::FirstDealArrived, this, [this] { seat_held_ = false; });
  connect(&link_, &relay::RelayTableLink::Ended, this, &TourBot::OnEnded);
}

TourBot::~TourBot() { FreeSeat(); }

void TourBot::Start() {
  if (!club::AddressesOf(settings_.base_url)) return Finish(2, "the club address must be http://HOST[:PORT]");
  const club::AccountRead account = club::ReadAccount(club_, settings_.nick, settings_.password);
  if (!account.ok) return Finish(1, "cannot log in to the club as " + QString::fromStdString(settings_.nick));
  identity_.Nick = account.user.Nick;
  identity_.Country = account.user.Country1;
  identity_.City = account.user.City;
  identity_.Sex = account.user.Sex;
  identity_.IP = club::FetchOwnAddress(club_);
  LookForSeat();
}

std::optional<std::pair<int, int>> TourBot::ChooseSeat(const std::array<club::TQelTable, kTables>& tables) const {
  for (int table = 1; table <= kTables; ++table) {
    if (settings_.table != 0 && table != settings_.table) continue;
    const auto& seats = TableNumbered(tables, table).Seats;
    const bool first_free = seats[0].Nick == kEmptySeat;
    // Seat 1 is taken first; nobody sits opposite himself.
    if (first_free && settings_.seat != 2) return std::pair(table, 1);
    const bool second_free = seats[1].Nick == kEmptySeat;
    if (!first_free && second_free && seats[0].Nick != identity_.Nick && settings_.seat != 1) {
      return std::pair(table, 2);
    }
  }
  return std::nullopt;
}

void TourBot::LookForSeat() {
  if (done_) return;
  const club::TablesRead read = club::ReadTables(club_);
  const auto choice = read.ok ? ChooseSeat(read.tables) : std::nullopt;
  if (!choice || club::TakeSeat(club_, choice->first, choice->second, club::SeatAction::kTake, identity_,
                                settings_.password) != club::SeatTaken::kTaken) {
    seat_timer_.start();
    return;
  }
  table_ = choice->first;
  seat_ = choice->second;
  seat_held_ = true;
  const club::TQelTable& first = TableNumbered(read.tables, 1);
  link_.Reset();
  const int first_port = relay_table_port_ ? relay_table_port_ - table_ + 1 : first.Port;
  connection_.Open(QString::fromStdString(first.IP), first_port, table_, seat_);
  link_.StartMatch(game_);
  ticker_.start();
  Q_EMIT Seated(table_, seat_);
}

void TourBot::Tick() {
  if (done_) return;
  // The second seat's match closes with the first seat's record.
  if (game_.state().match_over) return MatchDone();
  if (link_.over()) return;
  TakeOneAction();
  link_.FollowTurn();
  if (game_.state().match_over) MatchDone();
}

// What a player would do now: one thing at a time.
void TourBot::TakeOneAction() {
  const engine::DealState& state = game_.state();
  if (!state.table_active || state.match_over) return;
  if (state.begun == engine::Begun::Dealt) {
    engine::PressMainButton(game_);
    return;
  }
  if (state.begun != engine::Begun::Running) return;
  switch (state.phase) {
    case Phase::LocalTakes:
    case Phase::LocalDiscards:
      engine::LocalComputerStep(game_);
      return;
    case Phase::DealEnded:
    case Phase::DealScored:
    case Phase::MatchDecided:
      // The second seat's button does nothing but confirm a dead deal.
      engine::PressMainButton(game_);
      return;
    default:
      return;
  }
}

void TourBot::MatchDone() {
  ticker_.stop();
  const engine::DealState& state = game_.state();
  MatchResult result;
  result.match = ++played_;
  result.total_opponent = state.match_totals[engine::SeatIndex(engine::Seat::Opponent)];
  result.total_local = state.match_totals[engine::SeatIndex(engine::Seat::Local)];
  result.difference = state.match_difference;
  result.deals = state.deal_counter;
  results_.push_back(result);
  game_.LeaveTable();
  // The relay closes both seats once it has recorded the result: the second
  // seat leaving first would read as a forfeit.
  Q_EMIT MatchFinished(result);
  if (played_ >= settings_.matches) return Finish(0, QString());
  seat_timer_.start();
}

void TourBot::OnEnded(Ending ending) {
  ticker_.stop();
  if (!link_.dealt()) {
    // No game was played: the own seat goes, and the bot looks again.
    FreeSeat();
    seat_timer_.start();
    return;
  }
  ++played_;
  endings_.push_back(ending);
  Q_EMIT MatchBrokenOff(ending);
  if (played_ >= settings_.matches) return Finish(0, QString());
  seat_timer_.start();
}

void TourBot::FreeSeat() {
  if (!seat_held_) return;
  seat_held_ = false;
  connection_.Leave();
  club::TQelClient empty{kEmptySeat, 0, 0, 0, kEmptySeat, kEmptySeat, 'X', kEmptySeat};
  club::TakeSeat(club_, table_, seat_, club::SeatAction::kFree, empty, settings_.password);
}

void TourBot::Stop() {
  if (done_) return;
  if (!seat_held_ && connection_.state() != relay::RelayConnection::State::None) connection_.Leave();
  Finish(0, QString());
}

void TourBot::Finish(int exit_code, const QString& reason) {
  if (done_) return;
  done_ = true;
  ticker_.stop();
  seat_timer_.stop();
  FreeSeat();
  Q_EMIT Finished(exit_code, reason);
}

}  // namespace brisknot::lanbot
