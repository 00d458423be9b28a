#pragma once

#include <chrono>
#include <cstddef>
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
  // The first `count` bytes the server sends, or fewer when it closes or
  // `wait` passes first; the rest stay unread.
  std::string ReceiveFirst(std::size_t count, std::chrono::milliseconds wait);

 private:
  enum class Ending { kEnough, kClosed, kTimeOut };
  Ending Receive(std::string& into, std::size_t count, std::chrono::milliseconds wait);

  int fd_ = -1;
};

// The body of the reply to one POST sent from the loopback address `from`,
// or "<failed>".
std::string PostFrom(int port, const std::string& from, const std::string& path, const std::string& body);

// Lifts this process's open-file limit (which children inherit) to its hard
// limit; the limit in force afterwards.
long RaiseOpenFileLimit();

}  // namespace brisknot::server::testing
