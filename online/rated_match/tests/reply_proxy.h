#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brisknot::rated::testing {

// A loopback HTTP proxy in front of a club server that forwards every
// request and its reply, except the next request whose body holds a chosen
// text: that one reaches the club and its reply is lost (cut off after its
// status line), or it never reaches the club and is answered with a set body.
class ReplyProxy {
 public:
  explicit ReplyProxy(int clubPort);
  ~ReplyProxy();
  ReplyProxy(const ReplyProxy&) = delete;
  ReplyProxy& operator=(const ReplyProxy&) = delete;

  int port() const { return port_; }
  void DropReplyOnce(const std::string& bodyPart);
  void AnswerOnce(const std::string& bodyPart, const std::string& reply);
  // Every request body that came in, in order.
  std::vector<std::string> bodies() const;

 private:
  void Accept();
  void Serve(int client);
  std::string Forward(const std::string& request) const;

  int clubPort_;
  int listener_ = -1;
  int port_ = -1;
  mutable std::mutex mutex_;
  std::string trigger_;
  std::string answer_;  // empty: drop the reply
  std::vector<std::string> bodies_;
  std::vector<int> clients_;
  std::vector<std::thread> serving_;
  std::thread accepting_;
};

}  // namespace brisknot::rated::testing
