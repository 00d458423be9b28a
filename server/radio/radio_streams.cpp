#include "server/radio/radio_streams.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <list>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "server/radio/club_music.h"
#include "server/radio/club_stations.h"
#include "server/radio/mp3_rate.h"

namespace brisknot::server::radio {
namespace {

using Clock = std::chrono::steady_clock;

// A player fills its buffer from the first seconds sent at once, then the
// stream runs at the music's own pace this far ahead of it.
constexpr double kLeadSeconds = 2.0;
constexpr int kChunksPerSecond = 4;
constexpr int kFallbackBytesPerSecond = 8000;  // 64 kbit/s, the rate of our own tracks
constexpr std::size_t kMaxListeners = 64;
constexpr std::size_t kMaxRequestBytes = 8192;
constexpr int kRequestSeconds = 5;
constexpr int kWriteSeconds = 10;

void SetTimeout(int fd, int option, int seconds) {
  const timeval limit{seconds, 0};
  setsockopt(fd, SOL_SOCKET, option, &limit, sizeof limit);
}

bool SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

// The request's method and path (without a query), or nothing.
std::optional<std::pair<std::string, std::string>> ReadRequestLine(int fd) {
  std::string head;
  char buffer[1024];
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < kMaxRequestBytes) {
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got <= 0) return std::nullopt;
    head.append(buffer, static_cast<std::size_t>(got));
  }
  const auto firstSpace = head.find(' ');
  const auto secondSpace = head.find(' ', firstSpace + 1);
  if (firstSpace == std::string::npos || secondSpace == std::string::npos) return std::nullopt;
  std::string path = head.substr(firstSpace + 1, secondSpace - firstSpace - 1);
  path = path.substr(0, path.find('?'));
  return std::make_pair(head.substr(0, firstSpace), path);
}

const ClubStation* StationAt(const std::string& path) {
  for (const ClubStation& station : ClubStations()) {
    if (station.path == path) return &station;
  }
  return nullptr;
}

std::string StreamHead(const ClubStation& station) {
  return "HTTP/1.0 200 OK\r\n"
         "Content-Type: audio/mpeg\r\n"
         "icy-name: " + station.name + "\r\n"
         "icy-genre: Lounge\r\n"
         "icy-pub: 0\r\n"
         "Cache-Control: no-cache, no-store\r\n"
         "Pragma: no-cache\r\n"
         "Connection: close\r\n\r\n";
}

}  // namespace

class RadioStreams::Impl {
 public:
  explicit Impl(std::filesystem::path music_dir) : music_dir_(std::move(music_dir)) {}

  ~Impl() { Stop(); }

  int Bind(const std::string& address, int port) {
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listen_fd_ < 0) return -1;
    const int yes = 1;
    setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1 ||
        ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 || ::listen(listen_fd_, 16) != 0) {
      CloseListener();
      return -1;
    }
    socklen_t length = sizeof where;
    ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&where), &length);
    return ntohs(where.sin_port);
  }

  void Start() {
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }

  void Stop() {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      stopping_ = true;
      for (const Listener& listener : listeners_) ::shutdown(listener.fd, SHUT_RDWR);
    }
    wake_.notify_all();
    if (acceptor_.joinable()) acceptor_.join();
    for (Listener& listener : listeners_) listener.thread.join();
    listeners_.clear();
    CloseListener();
  }

 private:
  struct Listener {
    int fd;
    std::thread thread;
    std::atomic<bool> done{false};
  };

  void CloseListener() {
    if (listen_fd_ >= 0) ::close(listen_fd_);
    listen_fd_ = -1;
  }

  bool Stopping() {
    std::lock_guard lock(mutex_);
    return stopping_;
  }

  void AcceptLoop() {
    while (!Stopping()) {
      pollfd waiting{listen_fd_, POLLIN, 0};
      if (::poll(&waiting, 1, 200) <= 0) continue;
      const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      std::lock_guard lock(mutex_);
      ReapFinished();
      if (stopping_ || listeners_.size() >= kMaxListeners) {
        ::close(fd);
        continue;
      }
      Listener& listener = listeners_.emplace_back(fd);
      listener.thread = std::thread([this, &listener] {
        Serve(listener.fd);
        ::close(listener.fd);
        listener.done = true;
      });
    }
  }

  // Called with the mutex held.
  void ReapFinished() {
    for (auto it = listeners_.begin(); it != listeners_.end();) {
      if (!it->done) {
        ++it;
        continue;
      }
      it->thread.join();
      it = listeners_.erase(it);
    }
  }

  void Serve(int fd) {
    SetTimeout(fd, SO_RCVTIMEO, kRequestSeconds);
    SetTimeout(fd, SO_SNDTIMEO, kWriteSeconds);
    const auto request = ReadRequestLine(fd);
    if (!request) return;
    const ClubStation* station = StationAt(request->second);
    if (!station || (request->first != "GET" && request->first != "HEAD")) {
      SendAll(fd, "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      return;
    }
    if (!SendAll(fd, StreamHead(*station)) || request->first == "HEAD") return;
    Broadcast(fd, *station);
  }

  // Plays the station's tracks one after the other, for ever.
  void Broadcast(int fd, const ClubStation& station) {
    const Clock::time_point start = Clock::now();
    double secondsSent = 0;
    while (true) {
      std::vector<std::filesystem::path> tracks = ServableTracks(music_dir_);
      if (tracks.empty()) return;
      if (station.reversed) std::reverse(tracks.begin(), tracks.end());
      const double secondsBefore = secondsSent;
      for (const std::filesystem::path& track : tracks) {
        // Read a chunk at a time as it goes out: a listener holds one chunk, not the track.
        std::ifstream file(track, std::ios::binary);
        if (!file) continue;
        const int rate = Mp3BytesPerSecond(file).value_or(kFallbackBytesPerSecond);
        file.clear();
        file.seekg(0);
        std::string chunk(static_cast<std::size_t>(rate / kChunksPerSecond), '\0');
        while (file.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || file.gcount() > 0) {
          const auto due = start + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(secondsSent - kLeadSeconds));
          std::unique_lock lock(mutex_);
          if (wake_.wait_until(lock, due, [this] { return stopping_; })) return;
          lock.unlock();
          const std::string_view piece = std::string_view(chunk).substr(0, static_cast<std::size_t>(file.gcount()));
          if (!SendAll(fd, piece)) return;
          secondsSent += double(piece.size()) / rate;
        }
      }
      if (secondsSent == secondsBefore) return;  // only empty tracks: nothing to play
    }
  }

  std::filesystem::path music_dir_;
  int listen_fd_ = -1;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread acceptor_;
  std::list<Listener> listeners_;
};

RadioStreams::RadioStreams(std::filesystem::path music_dir) : impl_(std::make_unique<Impl>(std::move(music_dir))) {}
RadioStreams::~RadioStreams() = default;
int RadioStreams::Bind(const std::string& address, int port) { return impl_->Bind(address, port); }
void RadioStreams::Start() { impl_->Start(); }
void RadioStreams::Stop() { impl_->Stop(); }

}  // namespace brisknot::server::radio
