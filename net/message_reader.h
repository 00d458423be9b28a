#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brisknot::net {

// How long a short handshake or chat line from a peer that adds no padding
// waits for more bytes before it is taken as it stands.
inline constexpr int kQuietMs = 300;

enum class MessageKind { Game, Deal, Chat, JoinRequest, JoinReply, Abort };

struct WireMessage {
  MessageKind kind;
  std::string text;  // the bytes as they arrived, padding included
};

// Cuts the byte stream of a connection into messages, however TCP has split
// or joined the writes: 37 bytes for a game message, 314 for a deal, "abort",
// and the handshake and chat lines, which have no terminator.
//
// We send those padded to their full length, so they end there. A peer that
// adds nothing sends them short, each in a write of its own; such a message
// ends where a whole game message or deal begins, or, when no more bytes
// follow for a while, where the bytes end (the caller says so with `quiet`).
//
// Bytes that cannot begin a message are dropped one by one until one can, so
// garbage costs nothing but itself, and the buffer never holds more than one
// unfinished message.
class MessageReader {
 public:
  void Append(std::string_view bytes);

  // The next whole message, or nothing while the bytes held could still grow
  // into one.
  std::optional<WireMessage> Next(bool quiet = false);

  // Whether some bytes wait for the rest of their message.
  bool HoldsPartial() const { return start_ < buffer_.size(); }
  std::size_t HeldBytes() const { return buffer_.size() - start_; }
  // How many bytes were dropped so far because no message could start there.
  std::size_t DroppedBytes() const { return dropped_; }

 private:
  std::string_view Pending() const { return std::string_view(buffer_).substr(start_); }
  void Consume(std::size_t count);

  std::string buffer_;
  std::size_t start_ = 0;
  std::size_t dropped_ = 0;
};

}  // namespace brisknot::net
