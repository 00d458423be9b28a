/*
 * Parses a PROXY protocol header from the first bytes of a connection. The result says whether
 * more bytes are needed, whether the header is unusable, or how long it is and which caller
 * address it names. ReadProxyHeader picks the binary or the text reader by signature. While the
 * bytes so far are still only a prefix of either signature, it answers incomplete, so the caller
 * can call again once more bytes have been read.
 */
#include "server/http/proxy_header.h"

#include <algorithm>
#include <array>
#include <boost/asio/ip/address.hpp>
#include <charconv>
#include <vector>

namespace brisknot::server {
namespace {

using State = ProxyHeader::State;

constexpr std::string_view kTextSignature = "PROXY ";
constexpr std::string_view kBinarySignature{"\r\n\r\n\0\r\nQUIT\n", 12};
constexpr std::size_t kMaxTextBytes = 107;  // the longest line version 1 allows, CRLF included
// The signature, the version/command byte, the family byte and a two-byte big-endian body length.
constexpr std::size_t kBinaryFixedBytes = 16;

// Incomplete and malformed results carry no length and no caller.
ProxyHeader Incomplete() { return {State::kIncomplete, 0, {}}; }
ProxyHeader Malformed() { return {State::kMalformed, 0, {}}; }

// Whether `bytes` so far could still begin with `signature`.
bool MayBegin(std::string_view bytes, std::string_view signature) {
  // Compares only as many bytes as both have: "PRO" may still begin the text signature, and an
  // empty buffer may begin either one.
  const std::size_t n = std::min(bytes.size(), signature.size());
  return bytes.substr(0, n) == signature.substr(0, n);
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  for (std::size_t start = 0;;) {
    const std::size_t space = line.find(' ', start);
    // Splits at every single space, so two spaces in a row yield an empty word, which then fails
    // the address or port parse; a line without a space is one word.
    words.push_back(line.substr(start, space - start));
    if (space == std::string_view::npos) return words;
    start = space + 1;
  }
}

bool IsPort(std::string_view text) {
  unsigned port = 0;
  // from_chars accepts no sign or leading space and must consume the whole word; leading zeros
  // such as "080" pass.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  return error == std::errc() && end == text.data() + text.size() && port <= 65535;
}

// "PROXY TCP4 <source> <destination> <source port> <destination port>\r\n",
// TCP6 alike, or "PROXY UNKNOWN<anything>\r\n".
ProxyHeader ReadText(std::string_view bytes) {
  const std::size_t end = bytes.substr(0, kMaxTextBytes).find("\r\n");
  // The CRLF is sought only in the first 107 bytes. If 107 or more bytes are buffered and none is
  // found, the line is too long; with fewer, the rest may still arrive.
  if (end == std::string_view::npos) return bytes.size() >= kMaxTextBytes ? Malformed() : Incomplete();
  const std::size_t length = end + 2;
  // The line starts with the signature, which holds no CRLF, so end is at least its size; Words
  // always yields at least one word, so words[0] exists.
  const auto words = Words(bytes.substr(kTextSignature.size(), end - kTextSignature.size()));
  // With "UNKNOWN" as the first word, the rest of the line is not checked and no caller is named.
  if (words[0] == "UNKNOWN") return {State::kComplete, length, {}};
  if (words.size() != 5 || (words[0] != "TCP4" && words[0] != "TCP6")) return Malformed();
  boost::system::error_code source_error, destination_error;
  const auto source = boost::asio::ip::make_address(words[1], source_error);
  const auto destination = boost::asio::ip::make_address(words[2], destination_error);
  // Both addresses must be of the family the line names: "TCP4 ::1 ::1 1 2" is malformed.
  if (source_error || destination_error || source.is_v4() != (words[0] == "TCP4") ||
      destination.is_v4() != source.is_v4()) {
    return Malformed();
  }
  if (!IsPort(words[3]) || !IsPort(words[4])) return Malformed();
  // The destination and both ports are checked but dropped; only the source address, as asio
  // prints it, is kept.
  return {State::kComplete, length, source.to_string()};
}

template <std::size_t N>
std::array<unsigned char, N> BytesAt(std::string_view bytes, std::size_t offset) {
  std::array<unsigned char, N> out;
  // The caller ensures that offset + N lies within bytes; ReadBinary checks the body length before
  // each use.
  std::copy_n(bytes.data() + offset, N, out.begin());
  return out;
}

// The signature, version and command, family, length, then the addresses.
ProxyHeader ReadBinary(std::string_view bytes) {
  if (bytes.size() < kBinaryFixedBytes) return Incomplete();
  const auto version_command = static_cast<unsigned char>(bytes[12]);
  const auto family = static_cast<unsigned char>(bytes[13]);
  const std::size_t body =
      static_cast<std::size_t>(static_cast<unsigned char>(bytes[14])) << 8 | static_cast<unsigned char>(bytes[15]);
  const std::size_t length = kBinaryFixedBytes + body;
  // This is checked before waiting for the body, so a version other than 2, a command above 1 or
  // an announced length over kMaxProxyHeaderBytes fails at once rather than after more bytes
  // arrive.
  if (version_command >> 4 != 2 || (version_command & 0xF) > 1 || length > kMaxProxyHeaderBytes) return Malformed();
  if (bytes.size() < length) return Incomplete();
  const bool local = (version_command & 0xF) == 0;  // the balancer's own connection
  const int address_family = family >> 4;
  // A LOCAL command, and families 0 and 3, complete with no caller; their body is skipped by its
  // length, whatever it holds.
  if (local || address_family == 0 || address_family == 3) return {State::kComplete, length, {}};
  // IPv4 needs 12 body bytes (two 4-byte addresses, then two 2-byte ports), and the source address
  // is the first four.
  if (address_family == 1 && body >= 12) {
    return {State::kComplete, length,
            boost::asio::ip::make_address_v4(BytesAt<4>(bytes, kBinaryFixedBytes)).to_string()};
  }
  // IPv6 needs 36: two 16-byte addresses and two ports.
  if (address_family == 2 && body >= 36) {
    return {State::kComplete, length,
            boost::asio::ip::make_address_v6(BytesAt<16>(bytes, kBinaryFixedBytes)).to_string()};
  }
  // Any other family, or a body too short for its addresses, is malformed.
  return Malformed();
}

}  // namespace

ProxyHeader ReadProxyHeader(std::string_view bytes) {
  if (bytes.starts_with(kBinarySignature)) return ReadBinary(bytes);
  if (bytes.starts_with(kTextSignature)) return ReadText(bytes);
  // Neither signature is complete yet: bytes that could still grow into one are incomplete, and
  // anything else is malformed.
  return MayBegin(bytes, kBinarySignature) || MayBegin(bytes, kTextSignature) ? Incomplete() : Malformed();
}

}  // namespace brisknot::server
