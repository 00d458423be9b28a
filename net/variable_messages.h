#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisknot::net {

// The messages of no fixed length: the handshake and chat lines. Texts here
// are Windows-1251 bytes, as they travel.

inline constexpr int kGameId = 90;
inline constexpr int kProtocolVersion = 25;
inline constexpr unsigned short kDefaultPort = 25666;

// We send names padded with blanks to this length and chat texts to theirs,
// so that our reader knows where the message ends however TCP joins it with
// the next; a peer that shows them trims trailing blanks anyway.
inline constexpr std::size_t kNameLength = 20;
inline constexpr std::size_t kChatTextLength = 15;

// What starts each kind, in the wire pattern notation ('9' any digit), and how
// long it can be.
inline constexpr std::string_view kJoinRequestHeader = "qel9999connect1";
inline constexpr std::string_view kJoinReplyHeader = "connect2";
inline constexpr std::string_view kChatHeader = "s";
inline constexpr std::size_t kJoinRequestMaxLength = kJoinRequestHeader.size() + kNameLength;
inline constexpr std::size_t kJoinReplyMaxLength = kJoinReplyHeader.size() + kNameLength;
inline constexpr std::size_t kChatMaxLength = kChatHeader.size() + kChatTextLength;
// Accepted and ignored; no program sends it.
inline constexpr std::string_view kAbort = "abort";

// "qel" + game id + protocol version + "connect1" + name: the client's hello.
std::string EncodeJoinRequest(std::string_view name);
// The name, when the hello is for this game and protocol version.
std::optional<std::string> DecodeJoinRequest(std::string_view text);

// "connect2" + name: the host's answer.
std::string EncodeJoinReply(std::string_view name);
std::optional<std::string> DecodeJoinReply(std::string_view text);

// "s" + text.
std::string EncodeChat(std::string_view text);
std::optional<std::string> DecodeChat(std::string_view text);

}  // namespace brisknot::net
