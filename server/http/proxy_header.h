#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brisknot::server {

// The PROXY protocol header (version 1, text, or 2, binary) that a load
// balancer forwarding bare TCP puts before a connection's first byte, naming
// the caller.
struct ProxyHeader {
  enum class State { kIncomplete, kMalformed, kComplete };
  State state = State::kIncomplete;
  std::size_t length = 0;  // bytes of the header, once complete
  std::string caller;      // "" when the balancer names nobody (its own health checks)
};

// Room for either version's addresses and a few of version 2's extensions;
// a longer header is malformed.
inline constexpr std::size_t kMaxProxyHeaderBytes = 536;

// Reads the header at the start of `bytes`, which may hold what follows it too.
ProxyHeader ReadProxyHeader(std::string_view bytes);

}  // namespace brisknot::server
