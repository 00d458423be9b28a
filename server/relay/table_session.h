#pragma once

#include <array>
#include <functional>
#include <string>

#include "server/relay/relay_records.h"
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

// One table: two seats, the deals, forwarding between the seats and the end
// of a game. Seats are booked by the tournament service; a connection may
// sit only on a seat booked from its own address.
class TableSession {
 public:
  TableSession(int table, Storage& storage, RelayOutput& output);

  // A connection's first record, "connect" + seat. False: refused (the
  // caller closes the connection).
  bool Join(ConnectionId connection, const Record& record, const std::string& peer_address);
  void OnRecord(ConnectionId connection, const Record& record);
  // The connection is gone (closed by the player, dropped, or closed by us).
  void OnClosed(ConnectionId connection);

  // A waiting player whose booking the tournament service no longer holds
  // (freed from the lobby, after an error, or expired) leaves the table.
  void ReleaseUnbooked();

  bool Seated(ConnectionId connection) const { return SeatOf(connection) != 0; }
  bool GameStarted() const { return started_; }

 private:
  int SeatOf(ConnectionId connection) const;
  void Deal();
  void Forward(int from_seat, const Record& record);
  void OnMove(int seat, const Record& record);
  // Seat `loser` timed out or left a started game.
  void Forfeit(int loser, std::string_view notice, const std::string& ending);
  void FinishGame(long long points1, long long points2, const std::string& ending);
  void Vacate(int seat);

  int table_;
  Storage& storage_;
  RelayOutput& output_;
  std::array<ConnectionId, 2> seated_{};  // 0: empty
  std::array<TourPlayer, 2> players_{};
  bool started_ = false;
};

}  // namespace brisknot::server::relay
