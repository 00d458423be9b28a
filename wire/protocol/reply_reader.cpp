/*
 * Reads replies the way the game does. Markers are found by a two-character search, and numbers
 * are read after the last '$' that does not end the reply. Records are cut from a '$' to a closing
 * character, or to just before the reply's end, and split into space-separated tokens.
 */
#include "wire/protocol/reply_reader.h"

#include <cctype>
#include <limits>

#include "wire/protocol/integer_text.h"

namespace brisknot::protocol {
namespace {

constexpr std::size_t kListRecords = 10;

// The record from position `open` (a "$"): up to `close` or the reply's
// last character (exclusive).
std::string_view RecordFrom(std::string_view reply, std::size_t open, char close) {
  const std::size_t end = reply.find(close, open + 1);
  // Without a closer, the reply's last character is left out, so "$ab c!" gives "ab c".
  return reply.substr(open + 1, (end == std::string_view::npos ? reply.size() - 1 : end) - open - 1);
}

}  // namespace

// Split at every space of " " + record + " ", dropping token 0 (the empty
// text before the leading space).
std::vector<std::string> SplitRecord(std::string_view record) {
  std::vector<std::string> tokens;
  std::size_t start = 0;
  // "a  b" gives "a", "" and "b", and an empty record gives one empty token.
  for (std::size_t i = 0; i <= record.size(); ++i) {
    if (i == record.size() || record[i] == ' ') {
      tokens.emplace_back(record.substr(start, i - start));
      start = i + 1;
    }
  }
  return tokens;
}

bool HasMarker(std::string_view reply, std::string_view marker) {
  for (std::size_t i = 0; i + 1 < reply.size(); ++i) {
    // Compares two characters at each position, so "nook" holds "ok".
    if (reply.compare(i, 2, marker) == 0) return true;
  }
  return false;
}

std::optional<long long> ReadNumber(std::string_view reply) {
  if (reply.size() < 2) return std::nullopt;
  // Searching from size - 2 skips a '$' in the last place, so "$12$" finds the first '$'.
  const std::size_t dollar = reply.rfind('$', reply.size() - 2);
  if (dollar == std::string_view::npos) return std::nullopt;
  std::size_t end = dollar + 1;
  while (end < reply.size() && std::isdigit(static_cast<unsigned char>(reply[end]))) ++end;
  // Digits that run to the end lose their last one, so "$125" reads as 12.
  if (end == reply.size()) --end;
  // No digits, as in "$$", gives nothing.
  return ParseInteger(reply.substr(dollar + 1, end - dollar - 1), 0, std::numeric_limits<long long>::max());
}

std::optional<std::string_view> RecordText(std::string_view reply, char close) {
  const std::size_t open = reply.find('$');
  if (open == std::string_view::npos || open + 1 == reply.size()) return std::nullopt;
  return RecordFrom(reply, open, close);
}

std::vector<std::string> ReadRecord(std::string_view reply) {
  const std::size_t open = reply.find('$');
  if (open == std::string_view::npos || open + 1 == reply.size()) return {};
  return SplitRecord(RecordFrom(reply, open, '$'));
}

std::vector<std::vector<std::string>> ReadList(std::string_view reply) {
  std::vector<std::vector<std::string>> records;
  std::size_t open = reply.find('$');
  // Stops after ten records. Each further '$' after the current one starts the next record.
  while (open != std::string_view::npos && open + 1 < reply.size() && records.size() < kListRecords) {
    records.push_back(SplitRecord(RecordFrom(reply, open, '*')));
    open = reply.find('$', open + 1);
  }
  return records;
}

}  // namespace brisknot::protocol
