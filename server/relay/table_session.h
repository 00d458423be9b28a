#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/relay/relay_records.h"
#include "server/relay/table_referee.h"
#include "server/services/chat_flood_gate.h"
#include "server/storage/storage.h"

namespace brisknot::server::relay {

using ConnectionId = long long;

// How a table session reaches its players' connections.
class RelayOutput {
 public:
  virtual ~RelayOutput() = default;
  // Each call leaves in writes of its own.
  virtual void Send(ConnectionId connection, std::string bytes) = 0;
  // Closes once everything queued has been sent.
  virtual void CloseAfterFlush(ConnectionId connection) = 0;
};

// One table: two seats, the deals, the game refereed on the engine, and the
// end of a game. Seats are booked by the tournament service; a connection
// may sit only on a seat booked from its own address. Whatever a seat does
// against the rules costs that seat the game, never its partner.
class TableSession {
 public:
  TableSession(int table, Storage& storage, RelayOutput& output);

  // A connection's first record, "connect" + seat. False: refused (the
  // caller closes the connection).
  bool Join(ConnectionId connection, const Record& record, const std::string& peer_address);
  // False: the record was junk before the game began (the caller counts it).
  bool OnRecord(ConnectionId connection, const Record& record, long long now_ms);
  // The connection is gone (closed by the player, dropped, or closed by us).
  void OnClosed(ConnectionId connection);

  // A waiting player whose booking the tournament service no longer holds
  // (freed from the lobby, after an error, or expired) leaves the table.
  void ReleaseUnbooked();
  // Writes the database refused (it was out of reach) are tried again.
  void RetryUnsaved();

  bool Seated(ConnectionId connection) const { return SeatOf(connection) != 0; }
  bool GameStarted() const { return referee_.has_value(); }

  // Chat lines one seat may send in a minute; what goes over is not passed
  // on, and a seat that keeps going over forfeits.
  static constexpr int kChatLinesPerMinute = 30;
  static constexpr int kChatLinesRefusedBeforeForfeit = 20;

 private:
  int SeatOf(ConnectionId connection) const;
  void Deal();
  void Forward(int from_seat, const Record& record);
  void OnMove(int seat, const Record& record, long long now_ms);
  void OnChat(int seat, const Record& record, long long now_ms);
  // Seat `loser` timed out, left a started game or broke its rules.
  void Forfeit(int loser, std::string_view notice, const std::string& ending);
  void Foul(int seat, std::string_view why);
  // A seat leaves a match the cards have decided: it counts as played.
  void FinishDecided(int leaving_seat);
  void FinishGame(long long points1, long long points2, const std::string& ending);
  void Vacate(int seat);
  // A database write that may fail while the database is away: it is kept
  // and tried again, so a finished game is never lost.
  void Save(std::function<void()> write);

  int table_;
  Storage& storage_;
  RelayOutput& output_;
  std::array<ConnectionId, 2> seated_{};  // 0: empty
  std::array<TourPlayer, 2> players_{};
  std::optional<TableReferee> referee_;   // while a game runs
  std::optional<ChatFloodGate> chat_gate_;  // each game counts its own lines
  std::array<int, 2> chat_refused_{};
  std::vector<std::function<void()>> unsaved_;
};

}  // namespace brisknot::server::relay
