#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace brisknot::server::testing {

// A bare TCP connection to the server on loopback, from a chosen loopback
// address, that sends exactly the bytes a test gives it, however slowly.
class RawConnection {
 public:
  RawConnection(int port, const std::string& from);
  ~RawConnection();
  RawConnection(RawConnection&& other) noexcept;
  RawConnection(const RawConnection&) = delete;

  bool connected() const { return fd_ >= 0; }
  bool Send(std::string_view bytes);
  // True once the server has closed or reset the connection; waits at most
  // `wait` for it.
  bool ClosedWithin(std::chrono::milliseconds wait);
  // Everything the server sends until it closes, or nothing when it has not
  // closed within `wait`.
  std::optional<std::string> ReplyWithin(std::chrono::milliseconds wait);

 private:
  int fd_ = -1;
};

// Lifts this process's open-file limit (which children inherit) to its hard
// limit; the limit in force afterwards.
long RaiseOpenFileLimit();

}  // namespace brisknot::server::testing
