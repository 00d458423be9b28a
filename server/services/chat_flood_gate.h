#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace brisknot::server {

// Keeps one address from flooding the chat room: at most `per_minute`
// messages in any minute (0: no cap); the rest are refused. The game lets a
// player post once in 15 seconds, so only a misbehaving client meets the limit.
class ChatFloodGate {
 public:
  explicit ChatFloodGate(int per_minute) : per_minute_(per_minute) {}

  // Whether `address` may post now; counts the post when it may.
  bool Admit(std::string_view address, long long now_ms);

 private:
  struct Window {
    long long start_ms = 0;
    int count = 0;
  };
  void ForgetOld(long long now_ms);

  int per_minute_;
  std::unordered_map<std::string, Window> windows_;
  std::mutex mutex_;
};

}  // namespace brisknot::server
