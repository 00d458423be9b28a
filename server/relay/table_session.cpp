#include "server/relay/table_session.h"

#include <iostream>

#include "wire/protocol/relay_moves.h"
#include "server/services/tour_rules.h"

namespace brisknot::server::relay {
namespace {

namespace wire = protocol::relay;

int OtherSeat(int seat) { return 3 - seat; }

void Log(int table, std::string_view what) {
  std::cerr << "brisknot-server: relay table " << table << ": " << what << "\n";
}

}  // namespace

TableSession::TableSession(int table, Storage& storage, RelayOutput& output)
    : table_(table), storage_(storage), output_(output) {}

int TableSession::SeatOf(ConnectionId connection) const {
  for (int seat = 1; seat <= 2; ++seat) {
    if (seated_[seat - 1] == connection) return seat;
  }
  return 0;
}

bool TableSession::Join(ConnectionId connection, const Record& record, const std::string& peer_address) {
  const std::string_view payload = record.Payload();
  if (record.IsLeave() || payload.size() != wire::kConnect.size() + 1 || !payload.starts_with(wire::kConnect)) {
    return false;
  }
  const int seat = payload.back() - '0';
  if ((seat != 1 && seat != 2) || record.SeatDigit() != payload.back() || seated_[seat - 1] != 0) return false;
  const auto holder = storage_.ReadSeat(table_, seat);
  if (!holder || holder->taker_address != peer_address) return false;
  storage_.MarkSeatConnected(table_, seat);
  seated_[seat - 1] = connection;
  players_[seat - 1] = TourPlayer{holder->nick, holder->country, holder->city, holder->sex, 0, 0, 0};
  if (seated_[0] && seated_[1] && !referee_) {
    referee_.emplace(VariantOfTable(table_));
    chat_gate_.emplace(kChatLinesPerMinute);
    chat_refused_ = {};
    Deal();
  }
  return true;
}

void TableSession::Deal() {
  const std::string deal = DealRecord(VariantOfTable(table_));
  referee_->Deal(deal);
  for (ConnectionId connection : seated_) output_.Send(connection, deal);
}

void TableSession::Forward(int from_seat, const Record& record) {
  const ConnectionId other = seated_[OtherSeat(from_seat) - 1];
  if (other) output_.Send(other, record.bytes);
}

bool TableSession::OnRecord(ConnectionId connection, const Record& record, long long now_ms) {
  const int seat = SeatOf(connection);
  if (seat == 0) return true;
  if (record.IsLeave()) {
    if (!referee_) Vacate(seat);
    else if (referee_->Decided()) FinishDecided(seat);
    else Forfeit(seat, "a", "forfeit");
    return true;
  }
  // Before the game a seated player has nothing to say but "disA".
  if (!referee_) return false;
  if (record.SeatDigit() != '0' + seat) {
    Foul(seat, "a record signed with the other seat");
    return true;
  }
  OnMove(seat, record, now_ms);
  return true;
}

void TableSession::OnMove(int seat, const Record& record, long long now_ms) {
  const std::string_view payload = record.Payload();
  if (payload.starts_with(wire::kChat)) return OnChat(seat, record, now_ms);
  if (payload == wire::kTimeOut) return Forfeit(seat, "T", "timeout");
  const TableReferee::Judgement judgement = referee_->Judge(seat, payload);
  switch (judgement.call) {
    case TableReferee::Call::Pass:
      return Forward(seat, record);
    case TableReferee::Call::NextDeal:
      // Never forwarded: the second seat would take it for a deal.
      return Deal();
    case TableReferee::Call::Result:
      if (!judgement.why.empty()) Log(table_, judgement.why);
      return FinishGame(referee_->FirstSeatPoints(), -referee_->FirstSeatPoints(), "result");
    case TableReferee::Call::Quiet:
      return;
    case TableReferee::Call::Foul:
      return Foul(seat, judgement.why);
  }
}

void TableSession::OnChat(int seat, const Record& record, long long now_ms) {
  if (chat_gate_->Admit(std::to_string(seat), now_ms)) return Forward(seat, record);
  if (++chat_refused_[seat - 1] > kChatLinesRefusedBeforeForfeit) Foul(seat, "chat flood");
}

// Against the rules: the reason is logged and kept as the game's ending.
void TableSession::Foul(int seat, std::string_view why) {
  const std::string ending = "foul: " + std::string(why);
  Log(table_, "seat " + std::to_string(seat) + " (" + players_[seat - 1].nick + ") forfeits, " + ending);
  Forfeit(seat, "a", ending);
}

void TableSession::Forfeit(int loser, std::string_view notice, const std::string& ending) {
  const int winner = OtherSeat(loser);
  if (seated_[winner - 1]) output_.Send(seated_[winner - 1], Frame(notice, loser));
  const long long loser_points = -kForfeitPoints;
  FinishGame(loser == 1 ? loser_points : kForfeitPoints, loser == 2 ? loser_points : kForfeitPoints, ending);
}

// The other seat's table still waits for the match to be summed up when the
// first seat leaves before doing it: the relay does it in its name.
void TableSession::FinishDecided(int leaving_seat) {
  const ConnectionId partner = seated_[OtherSeat(leaving_seat) - 1];
  if (leaving_seat == 1 && !referee_->SummedUp() && partner) output_.Send(partner, Frame(wire::kMatchEnd, 1));
  FinishGame(referee_->FirstSeatPoints(), -referee_->FirstSeatPoints(), "result");
}

// The game is over: it is recorded, both seats are free for the next
// players and both connections close once their last records are out.
void TableSession::FinishGame(long long points1, long long points2, const std::string& ending) {
  const TourGame game{table_, players_[0], players_[1], points1, points2, ending};
  Save([this, game] { storage_.RecordTourGame(game, SettleTourGame); });
  for (int seat = 1; seat <= 2; ++seat) Vacate(seat);
  referee_.reset();
}

void TableSession::Vacate(int seat) {
  Save([this, seat] { storage_.FreeSeat(table_, seat); });
  const ConnectionId connection = seated_[seat - 1];
  seated_[seat - 1] = 0;
  if (connection) output_.CloseAfterFlush(connection);
}

void TableSession::Save(std::function<void()> write) {
  try {
    write();
  } catch (const std::exception& failure) {
    Log(table_, std::string("the database refused a write, kept to try again: ") + failure.what());
    unsaved_.push_back(std::move(write));
  }
}

void TableSession::RetryUnsaved() {
  std::vector<std::function<void()>> waiting;
  waiting.swap(unsaved_);
  for (std::size_t i = 0; i < waiting.size(); ++i) {
    try {
      waiting[i]();
    } catch (const std::exception&) {
      // Still away: this and everything after it waits for the next round, in order.
      unsaved_.insert(unsaved_.end(), waiting.begin() + static_cast<std::ptrdiff_t>(i), waiting.end());
      return;
    }
  }
}

void TableSession::ReleaseUnbooked() {
  if (referee_) return;
  for (int seat = 1; seat <= 2; ++seat) {
    const ConnectionId connection = seated_[seat - 1];
    if (!connection) continue;
    const auto holder = storage_.ReadSeat(table_, seat);
    if (holder && holder->nick == players_[seat - 1].nick) continue;
    // The seat is someone else's now or nobody's: it is left as it is.
    seated_[seat - 1] = 0;
    output_.CloseAfterFlush(connection);
  }
}

void TableSession::OnClosed(ConnectionId connection) {
  const int seat = SeatOf(connection);
  if (seat == 0) return;
  seated_[seat - 1] = 0;
  if (!referee_) return Save([this, seat] { storage_.FreeSeat(table_, seat); });
  if (referee_->Decided()) return FinishDecided(seat);
  Forfeit(seat, "a", "forfeit");
}

}  // namespace brisknot::server::relay
