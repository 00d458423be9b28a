#pragma once

#include <chrono>
#include <string>

namespace brisknot::server::radio::testing {

// One HTTP/1.0 GET on loopback; the head and as much of the body as arrives
// before `want_bytes` or the deadline (or the server closes).
struct PlainReply {
  std::string head;
  std::string body;
};
PlainReply PlainGet(int port, const std::string& path, std::size_t want_bytes,
                    std::chrono::milliseconds deadline = std::chrono::seconds(10));

}  // namespace brisknot::server::radio::testing
