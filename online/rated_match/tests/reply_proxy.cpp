#include "online/rated_match/tests/reply_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "online/club/tests/club_fixture.h"

namespace brisknot::rated::testing {
namespace {

// One HTTP message read off `fd` (headers and a Content-Length body), after
// whatever `pending` already holds; nothing when the peer hung up first.
std::optional<std::string> ReadMessage(int fd, std::string& pending) {
  while (true) {
    const auto end = pending.find("\r\n\r\n");
    if (end != std::string::npos) {
      std::string head = pending.substr(0, end);
      std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
      const auto field = head.find("content-length:");
      const std::size_t length = field == std::string::npos ? 0 : std::stoul(head.substr(field + 15));
      const std::size_t total = end + 4 + length;
      if (pending.size() >= total) {
        std::string message = pending.substr(0, total);
        pending.erase(0, total);
        return message;
      }
    }
    char chunk[4096];
    const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
    if (got <= 0) return std::nullopt;
    pending.append(chunk, static_cast<std::size_t>(got));
  }
}

std::string BodyOf(const std::string& message) { return message.substr(message.find("\r\n\r\n") + 4); }

void SendAll(int fd, const std::string& bytes) { (void)::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  return address;
}

}  // namespace

ReplyProxy::ReplyProxy(int clubPort) : clubPort_(clubPort) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = Loopback(0);
  ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  ::listen(listener_, 8);
  accepting_ = std::thread([this] { Accept(); });
}

ReplyProxy::~ReplyProxy() {
  ::shutdown(listener_, SHUT_RDWR);
  accepting_.join();
  {
    std::lock_guard lock(mutex_);
    for (int client : clients_) ::shutdown(client, SHUT_RDWR);
  }
  for (auto& serving : serving_) serving.join();
  for (int client : clients_) ::close(client);
  ::close(listener_);
}

void ReplyProxy::DropReplyOnce(const std::string& bodyPart) { AnswerOnce(bodyPart, ""); }

void ReplyProxy::AnswerOnce(const std::string& bodyPart, const std::string& reply) {
  std::lock_guard lock(mutex_);
  trigger_ = bodyPart;
  answer_ = reply;
}

std::vector<std::string> ReplyProxy::bodies() const {
  std::lock_guard lock(mutex_);
  return bodies_;
}

void ReplyProxy::Accept() {
  while (true) {
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    std::lock_guard lock(mutex_);
    clients_.push_back(client);
    serving_.emplace_back([this, client] { Serve(client); });
  }
}

void ReplyProxy::Serve(int client) {
  std::string pending;
  while (const auto request = ReadMessage(client, pending)) {
    const std::string body = BodyOf(*request);
    bool triggered = false;
    std::string answer;
    {
      std::lock_guard lock(mutex_);
      bodies_.push_back(body);
      if (!trigger_.empty() && body.find(trigger_) != std::string::npos) {
        triggered = true;
        answer = answer_;
        trigger_.clear();
      }
    }
    if (triggered && !answer.empty()) {
      SendAll(client, club::testing::HttpReply(answer));
      break;
    }
    const std::string reply = Forward(*request);
    if (triggered) {
      // A reply cut short: a client may send again over a connection that
      // closed before answering, but never after its reply began.
      SendAll(client, reply.substr(0, reply.find("\r\n") + 2));
      break;
    }
    if (reply.empty()) break;
    SendAll(client, reply);
  }
  ::shutdown(client, SHUT_RDWR);
}

std::string ReplyProxy::Forward(const std::string& request) const {
  const int club = ::socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = Loopback(clubPort_);
  std::string pending;
  std::optional<std::string> reply;
  if (::connect(club, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    SendAll(club, request);
    reply = ReadMessage(club, pending);
  }
  ::close(club);
  return reply.value_or("");
}

}  // namespace brisknot::rated::testing
