#include "variable_messages.h"

#include "net/wire_pattern.h"

namespace brisknot::net {
namespace {

std::string TwoDigits(int value) {
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

// Cut to `length` and padded with blanks to it.
std::string Padded(std::string_view text, std::size_t length) {
  std::string padded(text.substr(0, length));
  padded.resize(length, ' ');
  return padded;
}

std::string WithoutTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

// The text after `header`, when `text` starts with it and is no longer than `max_length`.
std::optional<std::string> Body(std::string_view header, std::size_t max_length, std::string_view text) {
  if (text.size() > max_length || MatchPattern(header, text) != Match::Whole) return std::nullopt;
  return WithoutTrailingBlanks(text.substr(header.size()));
}

// Header then padded body, appended in place (g++ 12 warns falsely about
// string + string here).
std::string WithHeader(std::string_view header, std::string_view body, std::size_t length) {
  std::string text(header);
  text.append(Padded(body, length));
  return text;
}

// "qel" + game id + protocol version + "connect1", both numbers in two digits.
std::string OurJoinHeader() { return "qel" + TwoDigits(kGameId) + TwoDigits(kProtocolVersion) + "connect1"; }

}  // namespace

std::string EncodeJoinRequest(std::string_view name) { return WithHeader(OurJoinHeader(), name, kNameLength); }

std::optional<std::string> DecodeJoinRequest(std::string_view text) {
  if (!text.starts_with(OurJoinHeader())) return std::nullopt;
  return Body(kJoinRequestHeader, kJoinRequestMaxLength, text);
}

std::string EncodeJoinReply(std::string_view name) { return WithHeader(kJoinReplyHeader, name, kNameLength); }

std::optional<std::string> DecodeJoinReply(std::string_view text) {
  return Body(kJoinReplyHeader, kJoinReplyMaxLength, text);
}

std::string EncodeChat(std::string_view text) { return WithHeader(kChatHeader, text, kChatTextLength); }

std::optional<std::string> DecodeChat(std::string_view text) { return Body(kChatHeader, kChatMaxLength, text); }

}  // namespace brisknot::net
