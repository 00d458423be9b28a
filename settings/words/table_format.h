#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brisknot::words {

inline constexpr std::size_t kTextsPerMessage = 10;

// One message of words.tbl as written there, before it is compiled in.
struct MessageRow {
  std::string id;
  bool russianOnly = false;  // "@russian": shown from the Russian position in every language
  std::array<std::string, kTextsPerMessage> texts;
  int line = 0;
};

struct ParsedTable {
  std::vector<MessageRow> rows;
  std::string error;  // "line N: what is wrong"; empty when the table is sound
  bool ok() const { return error.empty(); }
};

// Reads the text of words.tbl. Any fault (a bad escape, a missing quote, not
// exactly ten texts, a duplicate or malformed identifier, text that is not
// UTF-8) rejects the whole table, so a broken edit fails the build instead of
// shipping a shifted column.
ParsedTable ParseMessageTable(std::string_view source);

}  // namespace brisknot::words
