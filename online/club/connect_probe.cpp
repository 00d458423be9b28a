#include "online/club/connect_probe.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>

#include "online/club/curl_library.h"

namespace brisknot::club {
namespace {

struct Endpoint {
  sockaddr_storage address{};
  socklen_t length = 0;
  std::string host;
  int port = 0;
};

int DefaultPort(std::string_view scheme) {
  if (scheme == "http") return 80;
  if (scheme == "https") return 443;
  if (scheme == "ftp") return 21;
  return 0;
}

// "scheme://[user@]host[:port]/..." with an IPv4 or bracketed IPv6 host.
std::optional<Endpoint> NumericEndpoint(std::string_view url) {
  const std::size_t scheme_end = url.find("://");
  if (scheme_end == std::string_view::npos) return std::nullopt;
  Endpoint endpoint;
  endpoint.port = DefaultPort(url.substr(0, scheme_end));
  std::string_view authority = url.substr(scheme_end + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view port_text;
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    endpoint.host = authority.substr(1, close - 1);
    if (authority.size() > close + 1) {
      if (authority[close + 1] != ':') return std::nullopt;
      port_text = authority.substr(close + 2);
    }
  } else {
    const std::size_t colon = authority.find(':');
    endpoint.host = authority.substr(0, colon);
    if (colon != std::string_view::npos) port_text = authority.substr(colon + 1);
  }
  if (!port_text.empty()) {
    const auto [end, error] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), endpoint.port);
    if (error != std::errc() || end != port_text.data() + port_text.size()) return std::nullopt;
  }
  if (endpoint.port <= 0 || endpoint.port > 65535) return std::nullopt;
  auto* v4 = reinterpret_cast<sockaddr_in*>(&endpoint.address);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&endpoint.address);
  if (inet_pton(AF_INET, endpoint.host.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(static_cast<std::uint16_t>(endpoint.port));
    endpoint.length = sizeof(sockaddr_in);
  } else if (inet_pton(AF_INET6, endpoint.host.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(static_cast<std::uint16_t>(endpoint.port));
    endpoint.length = sizeof(sockaddr_in6);
  } else {
    return std::nullopt;
  }
  return endpoint;
}

// The connected socket, or the problem when none is made within `limit`.
Reach Connect(const Endpoint& endpoint, Milliseconds limit) {
  const int socket_fd = socket(endpoint.address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket_fd < 0) return Reach{};  // let libcurl try and tell
  FirstConnection connection(socket_fd);
  int error = 0;
  if (connect(socket_fd, reinterpret_cast<const sockaddr*>(&endpoint.address), endpoint.length) != 0) {
    error = errno;
    if (error == EINPROGRESS) {
      pollfd wait{socket_fd, POLLOUT, 0};
      socklen_t size = sizeof(error);
      if (poll(&wait, 1, static_cast<int>(limit.count())) == 1) {
        getsockopt(socket_fd, SOL_SOCKET, SO_ERROR, &error, &size);
      } else {
        error = ETIMEDOUT;
      }
    }
  }
  if (error == 0) return Reach{std::string(), std::move(connection)};
  return Reach{"cannot connect to " + endpoint.host + " port " + std::to_string(endpoint.port) + ": " +
               std::strerror(error),
               FirstConnection()};
}

}  // namespace

FirstConnection::~FirstConnection() {
  if (curl_) {
    curl_easy_setopt(curl_, CURLOPT_OPENSOCKETFUNCTION, nullptr);
    curl_easy_setopt(curl_, CURLOPT_SOCKOPTFUNCTION, nullptr);
  }
  if (socket_ >= 0 && !taken_) close(socket_);
}

void FirstConnection::HandOver(CURL* curl) {
  if (socket_ < 0 || !curl) return;
  curl_ = curl;
  curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, Open);
  curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, this);
  curl_easy_setopt(curl, CURLOPT_SOCKOPTFUNCTION, Prepare);
  curl_easy_setopt(curl, CURLOPT_SOCKOPTDATA, this);
}

// Once libcurl has it, libcurl closes it; later connections (an FTP data
// connection, a reconnection) are libcurl's own.
curl_socket_t FirstConnection::Open(void* self, curlsocktype purpose, curl_sockaddr* address) {
  auto& connection = *static_cast<FirstConnection*>(self);
  if (purpose == CURLSOCKTYPE_IPCXN && !connection.taken_) {
    connection.taken_ = true;
    return connection.socket_;
  }
  return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

int FirstConnection::Prepare(void* self, curl_socket_t socket, curlsocktype) {
  const auto& connection = *static_cast<FirstConnection*>(self);
  return socket == connection.socket_ ? CURL_SOCKOPT_ALREADY_CONNECTED : CURL_SOCKOPT_OK;
}

Reach ReachBeforeCurl(const std::string& url, Milliseconds limit) {
  if (CurlLibrary().IsOpen()) return Reach{};
  const std::optional<Endpoint> endpoint = NumericEndpoint(url);
  if (!endpoint) return Reach{};
  return Connect(*endpoint, limit);
}

}  // namespace brisknot::club
