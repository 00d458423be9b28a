#include "server/relay/relay_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <stdexcept>

namespace brisknot::server::relay {
namespace {

constexpr int kHousekeepingMs = 100;
constexpr std::size_t kReadChunk = 4096;
// Tags in the epoll data: listeners and the wake-up descriptor are told
// apart from connections by these offsets.
constexpr long long kListenerTag = -100;
constexpr long long kWakeTag = -1;
// A peer that has vanished without a word is noticed after about two
// minutes: probes start after a minute of quiet, six unanswered ones ten
// seconds apart end the connection.
constexpr int kKeepAliveIdleSeconds = 60;
constexpr int kKeepAliveIntervalSeconds = 10;
constexpr int kKeepAliveProbes = 6;

long long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

int Listen(const std::string& address, int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_port = htons(static_cast<std::uint16_t>(port));
  if (::inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1 ||
      ::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 || ::listen(fd, 64) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

void KeepAlive(int fd) {
  const int yes = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &yes, sizeof yes);
  ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &kKeepAliveIdleSeconds, sizeof kKeepAliveIdleSeconds);
  ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &kKeepAliveIntervalSeconds, sizeof kKeepAliveIntervalSeconds);
  ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &kKeepAliveProbes, sizeof kKeepAliveProbes);
}

std::string PeerAddress(const sockaddr_in& peer) {
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
  return text;
}

}  // namespace

RelayServer::RelayServer(Storage& storage, Limits limits) : storage_(storage), limits_(limits) {
  listeners_.fill(-1);
  for (int table = 1; table <= kTables; ++table) {
    tables_[table - 1] = std::make_unique<TableSession>(table, storage_, *this);
  }
  epoll_fd_ = ::epoll_create1(EPOLL_CLOEXEC);
  wake_fd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  epoll_event event{EPOLLIN, {}};
  event.data.u64 = static_cast<std::uint64_t>(kWakeTag);
  ::epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, wake_fd_, &event);
}

RelayServer::~RelayServer() {
  for (auto& [id, connection] : connections_) ::close(connection.fd);
  for (int fd : listeners_) {
    if (fd >= 0) ::close(fd);
  }
  ::close(wake_fd_);
  ::close(epoll_fd_);
}

int RelayServer::Bind(const std::string& address, int first_port) {
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> base(20000, 60000);
  constexpr int kAttempts = 64;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int port = first_port ? first_port : base(random);
    int bound = 0;
    while (bound < kTables && (listeners_[bound] = Listen(address, port + bound)) >= 0) ++bound;
    if (bound == kTables) {
      for (int table = 1; table <= kTables; ++table) {
        epoll_event event{EPOLLIN, {}};
        event.data.u64 = static_cast<std::uint64_t>(kListenerTag - table);
        ::epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, listeners_[table - 1], &event);
      }
      return port;
    }
    for (int i = 0; i < bound; ++i) ::close(listeners_[i]);
    listeners_.fill(-1);
    if (first_port) return -1;
  }
  return -1;
}

void RelayServer::Stop() {
  stopping_ = true;
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = ::write(wake_fd_, &one, sizeof one);
}

void RelayServer::Run() {
  constexpr int kEvents = 64;
  epoll_event events[kEvents];
  auto next_housekeeping = std::chrono::steady_clock::now();
  while (!stopping_) {
    const int count = ::epoll_wait(epoll_fd_, events, kEvents, kHousekeepingMs);
    for (int i = 0; i < count; ++i) {
      const auto tag = static_cast<long long>(events[i].data.u64);
      if (tag == kWakeTag) continue;
      if (tag <= kListenerTag - 1) {
        const int table = static_cast<int>(kListenerTag - tag);
        Accept(listeners_[table - 1], table);
        continue;
      }
      auto found = connections_.find(tag);
      if (found == connections_.end()) continue;
      if (found->second.closing && (events[i].events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR))) {
        // Nobody is left to read the last records.
        Drop(tag);
        DropDoomed();
        continue;
      }
      try {
        if (events[i].events & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR)) ReadFrom(found->second);
        found = connections_.find(tag);
        if (found != connections_.end() && (events[i].events & EPOLLOUT)) WriteTo(found->second);
      } catch (const std::exception&) {
        // Whatever failed (the database, most likely) ends this player's
        // connection, not the relay.
        Drop(tag);
      }
      DropDoomed();
    }
    if (std::chrono::steady_clock::now() >= next_housekeeping) {
      Housekeeping();
      next_housekeeping = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHousekeepingMs);
    }
  }
}

void RelayServer::Accept(int listener_fd, int table) {
  for (;;) {
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    const int fd = ::accept4(listener_fd, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      // Out of descriptors, the listener would stay readable and the loop
      // spin: accepting pauses until the next round of housekeeping.
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) WatchListeners(false);
      return;
    }
    std::string address = PeerAddress(peer);
    int& from_address = per_address_[address];
    if (connections_.size() >= limits_.max_connections || from_address >= limits_.connections_per_address) {
      if (from_address == 0) per_address_.erase(address);
      ::close(fd);
      continue;
    }
    ++from_address;
    const int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    KeepAlive(fd);
    const ConnectionId id = next_id_++;
    Connection connection{id, fd, table, std::move(address), {}, {}, 0, 0, false, 0, std::chrono::steady_clock::now(), {}};
    connections_.emplace(id, std::move(connection));
    epoll_event event{EPOLLIN | EPOLLRDHUP, {}};
    event.data.u64 = static_cast<std::uint64_t>(id);
    ::epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, fd, &event);
  }
}

void RelayServer::ReadFrom(Connection& connection) {
  const ConnectionId id = connection.id;
  char chunk[kReadChunk];
  for (;;) {
    const ssize_t got = ::recv(connection.fd, chunk, sizeof chunk, 0);
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return Drop(id);
    if (got < 0) break;
    connection.last_heard = std::chrono::steady_clock::now();
    if (connection.closing) return;  // the game is over; what still comes is not read
    connection.reader.Feed(std::string_view(chunk, static_cast<std::size_t>(got)));
    while (auto next = connection.reader.Take()) {
      HandleRecord(connection, *next);
      if (!connections_.contains(id) || connection.closing) break;
    }
    if (!connections_.contains(id)) return;
  }
}

void RelayServer::HandleRecord(Connection& connection, const RecordReader::Next& next) {
  const ConnectionId id = connection.id;
  TableSession& table = *tables_[connection.table - 1];
  if (!next.well_formed) {
    if (++connection.malformed > limits_.max_malformed_records) Drop(id);
    return;
  }
  if (!table.Seated(id)) {
    bool joined = false;
    try {
      joined = table.Join(id, next.record, connection.peer);
    } catch (const std::exception&) {
      // The database is away: this player is turned away, nobody else.
    }
    if (!joined) Drop(id);
    return;
  }
  if (!table.OnRecord(id, next.record, NowMs()) && ++connection.malformed > limits_.max_malformed_records) Drop(id);
}

void RelayServer::Send(ConnectionId id, std::string bytes) {
  const auto found = connections_.find(id);
  if (found == connections_.end() || found->second.closing) return;
  Connection& connection = found->second;
  connection.output_bytes += bytes.size();
  connection.output.push_back(std::move(bytes));
  if (connection.output_bytes > limits_.max_pending_output) {
    // A player who does not read his records is gone for the table; the
    // table learns it once it has finished what it is doing.
    StartClosing(connection);
    connection.output.clear();
    connection.output_bytes = 0;
    doomed_.push_back(id);
    return;
  }
  WatchWrites(connection, true);
}

void RelayServer::CloseAfterFlush(ConnectionId id) {
  const auto found = connections_.find(id);
  if (found == connections_.end()) return;
  StartClosing(found->second);
  if (found->second.output.empty()) Forget(id);
}

void RelayServer::StartClosing(Connection& connection) {
  if (connection.closing) return;
  connection.closing = true;
  connection.closing_since = std::chrono::steady_clock::now();
  WatchWrites(connection, !connection.output.empty());
}

void RelayServer::Forget(ConnectionId id) {
  const auto found = connections_.find(id);
  if (found == connections_.end()) return;
  ::close(found->second.fd);
  const auto counted = per_address_.find(found->second.peer);
  if (counted != per_address_.end() && --counted->second <= 0) per_address_.erase(counted);
  connections_.erase(found);
}

// One queued message per write call, so a deal never shares a write with
// the records around it.
void RelayServer::WriteTo(Connection& connection) {
  const int fd = connection.fd;
  while (!connection.output.empty()) {
    const std::string& front = connection.output.front();
    const ssize_t sent = ::send(fd, front.data() + connection.written_of_front, front.size() - connection.written_of_front,
                                MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
      connection.output.clear();
      break;
    }
    connection.written_of_front += static_cast<std::size_t>(sent);
    if (connection.written_of_front < front.size()) return;
    connection.output_bytes -= front.size();
    connection.written_of_front = 0;
    connection.output.pop_front();
  }
  WatchWrites(connection, false);
  if (connection.closing) Forget(connection.id);
}

// A closing connection is no longer read: whatever a player still sends
// then costs the relay nothing.
void RelayServer::WatchWrites(Connection& connection, bool on) {
  epoll_event event{(connection.closing ? 0u : EPOLLIN) | EPOLLRDHUP | (on ? EPOLLOUT : 0u), {}};
  event.data.u64 = static_cast<std::uint64_t>(connection.id);
  ::epoll_ctl(epoll_fd_, EPOLL_CTL_MOD, connection.fd, &event);
}

void RelayServer::Drop(ConnectionId id) {
  const auto found = connections_.find(id);
  if (found == connections_.end()) return;
  const int table = found->second.table;
  // The seat is free before the player sees his connection end.
  tables_[table - 1]->OnClosed(id);
  Forget(id);
}

void RelayServer::WatchListeners(bool on) {
  if (listeners_paused_ == !on) return;
  listeners_paused_ = !on;
  for (int table = 1; table <= kTables; ++table) {
    epoll_event event{EPOLLIN, {}};
    event.data.u64 = static_cast<std::uint64_t>(kListenerTag - table);
    ::epoll_ctl(epoll_fd_, on ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, listeners_[table - 1], &event);
  }
}

void RelayServer::DropDoomed() {
  while (!doomed_.empty()) {
    const ConnectionId id = doomed_.back();
    doomed_.pop_back();
    Drop(id);
  }
}

void RelayServer::Housekeeping() {
  const auto now = std::chrono::steady_clock::now();
  std::vector<ConnectionId> silent;
  for (auto& [id, connection] : connections_) {
    const TableSession& table = *tables_[connection.table - 1];
    if (connection.closing) {
      if (now - connection.closing_since > limits_.closing_timeout) silent.push_back(id);
    } else if (!table.Seated(id)) {
      if (now - connection.last_heard > limits_.greeting_timeout) silent.push_back(id);
    } else if (table.GameStarted() && now - connection.last_heard > limits_.idle_timeout) {
      silent.push_back(id);
    }
  }
  for (ConnectionId id : silent) Drop(id);
  DropDoomed();
  WatchListeners(true);
  // A shared database may be out of reach for a moment: the next round
  // looks again.
  try {
    for (auto& table : tables_) {
      table->RetryUnsaved();
      table->ReleaseUnbooked();
    }
    storage_.FreeUnconnectedSeats(NowMs() - limits_.seat_connect_timeout.count());
  } catch (const std::exception&) {
  }
}

}  // namespace brisknot::server::relay
