#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/config/server_config.h"
#include "server/relay/record_reader.h"
#include "server/relay/table_session.h"

namespace brisknot::server::relay {

// The tournament relay: ten listening ports, one per table, served by one
// thread with non-blocking sockets. A slow or hostile player cannot hold up
// anyone else: reads never wait, a player whose unsent records pile up is
// dropped, junk or silence in a game closes the connection, and one address
// cannot hold more than a few connections, nor all players together more
// than the descriptors the process can spare. A player
// waiting for his partner sends nothing and stays seated: a dead one is
// found by TCP keepalive or when the tournament service frees his seat.
class RelayServer : public RelayOutput {
 public:
  struct Limits {
    std::chrono::milliseconds greeting_timeout{10000};  // until "connect"
    std::chrono::milliseconds idle_timeout{600000};     // a player's silence in a started game
    std::chrono::milliseconds seat_connect_timeout{60000};
    std::size_t max_pending_output = 64 * 1024;
    int max_malformed_records = 8;
    // Twenty seats need twenty connections; a household behind one address
    // may sit at several tables.
    int connections_per_address = 24;
    std::size_t max_connections = 256;
    std::chrono::milliseconds closing_timeout{5000};  // to send the last records
  };

  RelayServer(Storage& storage, Limits limits);
  ~RelayServer() override;

  // Binds tables 1..10 to first_port..first_port+9 (first_port 0: any free
  // block). Returns table 1's port, or -1.
  int Bind(const std::string& address, int first_port);
  // Serves until Stop (which any thread may call).
  void Run();
  void Stop();

 private:
  struct Connection {
    ConnectionId id;
    int fd;
    int table;
    std::string peer;
    RecordReader reader;
    std::deque<std::string> output;
    std::size_t output_bytes = 0;
    std::size_t written_of_front = 0;
    bool closing = false;
    int malformed = 0;
    std::chrono::steady_clock::time_point last_heard;
    std::chrono::steady_clock::time_point closing_since;
  };

  void Send(ConnectionId connection, std::string bytes) override;
  void CloseAfterFlush(ConnectionId connection) override;

  void Accept(int listener_fd, int table);
  void ReadFrom(Connection& connection);
  void WriteTo(Connection& connection);
  void HandleRecord(Connection& connection, const RecordReader::Next& next);
  void Drop(ConnectionId connection);
  void WatchWrites(Connection& connection, bool on);
  void StartClosing(Connection& connection);
  // Closes the descriptor and forgets the connection, without telling its table.
  void Forget(ConnectionId connection);
  void WatchListeners(bool on);
  void Housekeeping();
  void DropDoomed();

  Storage& storage_;
  Limits limits_;
  int epoll_fd_ = -1;
  int wake_fd_ = -1;
  std::array<int, kTables> listeners_{};
  std::array<std::unique_ptr<TableSession>, kTables> tables_;
  std::map<ConnectionId, Connection> connections_;
  std::unordered_map<std::string, int> per_address_;
  bool listeners_paused_ = false;  // out of descriptors: accepting waits for the next round
  std::vector<ConnectionId> doomed_;  // dropped once the current event is handled
  ConnectionId next_id_ = 1;
  std::atomic<bool> stopping_{false};
};

}  // namespace brisknot::server::relay
