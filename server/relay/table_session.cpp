#include "server/relay/table_session.h"

#include "online/protocol/integer_text.h"
#include "server/services/tour_rules.h"

namespace brisknot::server::relay {
namespace {

constexpr std::string_view kConnect = "connect";
constexpr long long kMaxResultPoints = 99999;

int OtherSeat(int seat) { return 3 - seat; }

// The result record: "o", then seat 1's and seat 2's points, five
// characters each, right-aligned.
std::optional<long long> FirstSeatPoints(std::string_view payload) {
  if (payload.size() < 11) return std::nullopt;
  std::string_view points = payload.substr(1, 5);
  while (!points.empty() && points.front() == ' ') points.remove_prefix(1);
  return protocol::ParseInteger(points, -kMaxResultPoints, kMaxResultPoints);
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
  if (record.IsLeave() || payload.size() != kConnect.size() + 1 || !payload.starts_with(kConnect)) return false;
  const int seat = payload.back() - '0';
  if ((seat != 1 && seat != 2) || record.SeatDigit() != payload.back() || seated_[seat - 1] != 0) return false;
  const auto holder = storage_.ReadSeat(table_, seat);
  if (!holder || holder->taker_address != peer_address) return false;
  storage_.MarkSeatConnected(table_, seat);
  seated_[seat - 1] = connection;
  players_[seat - 1] = TourPlayer{holder->nick, holder->country, holder->city, holder->sex, 0, 0, 0};
  if (seated_[0] && seated_[1] && !started_) {
    started_ = true;
    Deal();
  }
  return true;
}

void TableSession::Deal() {
  const std::string deal = DealRecord(VariantOfTable(table_));
  for (ConnectionId connection : seated_) output_.Send(connection, deal);
}

void TableSession::Forward(int from_seat, const Record& record) {
  const ConnectionId other = seated_[OtherSeat(from_seat) - 1];
  if (other) output_.Send(other, record.bytes);
}

void TableSession::OnRecord(ConnectionId connection, const Record& record) {
  const int seat = SeatOf(connection);
  if (seat == 0) return;
  if (record.IsLeave()) {
    if (started_) return Forfeit(seat, "a", "forfeit");
    return Vacate(seat);
  }
  // Nothing but "disA" counts before the game starts or from a record that
  // claims the other seat.
  if (!started_ || record.SeatDigit() != '0' + seat) return;
  OnMove(seat, record);
}

void TableSession::OnMove(int seat, const Record& record) {
  const std::string_view payload = record.Payload();
  if (payload.starts_with("s")) return Forward(seat, record);
  if (payload == "bnext") {
    // Never forwarded: the second seat would take it for a deal.
    if (seat == 1) Deal();
    return;
  }
  if (payload == "hbegin" || payload == "hendpu" || payload == "hendko") {
    if (seat == 1) Forward(seat, record);
    return;
  }
  if (payload.starts_with("htake") || payload.starts_with("hputskucha") || payload.starts_with("hputsstol")) {
    return Forward(seat, record);
  }
  if (payload == "TOut") return Forfeit(seat, "T", "timeout");
  if (payload.starts_with("o") && seat == 1) {
    const auto points = FirstSeatPoints(payload);
    if (points) FinishGame(*points, -*points, "result");
  }
}

void TableSession::Forfeit(int loser, std::string_view notice, const std::string& ending) {
  const int winner = OtherSeat(loser);
  if (seated_[winner - 1]) output_.Send(seated_[winner - 1], Frame(notice, loser));
  const long long loser_points = -kForfeitPoints;
  FinishGame(loser == 1 ? loser_points : kForfeitPoints, loser == 2 ? loser_points : kForfeitPoints, ending);
}

// The game is over: it is recorded, both seats are free for the next
// players and both connections close once their last records are out.
void TableSession::FinishGame(long long points1, long long points2, const std::string& ending) {
  TourGame game{table_, players_[0], players_[1], points1, points2, ending};
  storage_.RecordTourGame(game, SettleTourGame);
  for (int seat = 1; seat <= 2; ++seat) Vacate(seat);
  started_ = false;
}

void TableSession::Vacate(int seat) {
  storage_.FreeSeat(table_, seat);
  const ConnectionId connection = seated_[seat - 1];
  seated_[seat - 1] = 0;
  if (connection) output_.CloseAfterFlush(connection);
}

void TableSession::ReleaseUnbooked() {
  if (started_) return;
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
  if (started_) return Forfeit(seat, "a", "forfeit");
  storage_.FreeSeat(table_, seat);
}

}  // namespace brisknot::server::relay
