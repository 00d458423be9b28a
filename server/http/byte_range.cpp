#include "server/http/byte_range.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace brisknot::server {
namespace {

std::optional<std::uint64_t> Offset(std::string_view digits) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

struct Span {
  std::uint64_t first;
  std::uint64_t last;
};

std::optional<Span> ParseRange(std::string_view range, std::uint64_t size) {
  constexpr std::string_view kUnit = "bytes=";
  if (!range.starts_with(kUnit) || size == 0) return std::nullopt;
  range.remove_prefix(kUnit.size());
  const auto dash = range.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::string_view from = range.substr(0, dash);
  const std::string_view to = range.substr(dash + 1);
  if (from.empty()) {
    const auto suffix = Offset(to);
    if (!suffix || *suffix == 0) return std::nullopt;
    return Span{size - std::min(*suffix, size), size - 1};
  }
  const auto first = Offset(from);
  const auto last = to.empty() ? std::optional<std::uint64_t>(size - 1) : Offset(to);
  if (!first || !last || *first > *last || *first >= size) return std::nullopt;
  return Span{*first, std::min(*last, size - 1)};
}

}  // namespace

void ApplyRange(HttpReply& reply, std::string_view range) {
  if (range.empty() || reply.status != 200) return;
  const std::uint64_t size = reply.BodySize();
  const auto span = ParseRange(range, size);
  if (!span) {
    reply = HttpReply::Status(416);
    return;
  }
  reply.content_range =
      "bytes " + std::to_string(span->first) + "-" + std::to_string(span->last) + "/" + std::to_string(size);
  const std::uint64_t length = span->last - span->first + 1;
  if (reply.file.file) {
    reply.file.offset += span->first;
    reply.file.length = length;
  } else {
    reply.body = reply.body.substr(span->first, length);
  }
  reply.status = 206;
}

}  // namespace brisknot::server
