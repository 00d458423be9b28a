#include "settings/words/table_format.h"

#include <set>

namespace brisknot::words {
namespace {

constexpr std::string_view kRussianOnlyFlag = "@russian";

bool IsIdentifier(std::string_view word) {
  if (word.empty() || word.front() < 'A' || word.front() > 'Z') return false;
  for (char c : word) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      code = lead & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

// Walks one row of the table; every method reports the first fault it finds.
class RowReader {
 public:
  explicit RowReader(std::string_view line) : line_(line) {}

  void SkipBlanks() {
    while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t')) ++pos_;
  }
  bool AtEnd() const { return pos_ >= line_.size(); }
  bool AtQuote() const { return !AtEnd() && line_[pos_] == '"'; }

  std::string_view ReadWord() {
    const std::size_t start = pos_;
    while (pos_ < line_.size() && line_[pos_] != ' ' && line_[pos_] != '\t') ++pos_;
    return line_.substr(start, pos_ - start);
  }

  // Reads a quoted text at the current position; false with `error` set on a fault.
  bool ReadQuoted(std::string& text, std::string& error) {
    ++pos_;  // the opening quote
    while (pos_ < line_.size()) {
      const char c = line_[pos_++];
      if (c == '"') {
        const bool separated = AtEnd() || line_[pos_] == ' ' || line_[pos_] == '\t';
        if (!separated) error = "a text must be followed by a blank";
        return separated;
      }
      if (static_cast<unsigned char>(c) < 0x20) {
        error = "raw control character inside a text (write \\n, \\r or \\t)";
        return false;
      }
      if (c != '\\') {
        text += c;
        continue;
      }
      if (AtEnd()) break;
      switch (line_[pos_++]) {
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        case '"': text += '"'; break;
        case '\\': text += '\\'; break;
        default: error = "unknown escape \\" + std::string(1, line_[pos_ - 1]); return false;
      }
    }
    error = "text without its closing quote";
    return false;
  }

 private:
  std::string_view line_;
  std::size_t pos_ = 0;
};

std::string ParseRow(std::string_view line, MessageRow& row) {
  RowReader reader(line);
  reader.SkipBlanks();
  row.id = std::string(reader.ReadWord());
  if (!IsIdentifier(row.id)) return "'" + row.id + "' is not an identifier (A-Z first, then letters and digits)";
  reader.SkipBlanks();
  if (!reader.AtEnd() && !reader.AtQuote()) {
    const std::string_view flag = reader.ReadWord();
    if (flag != kRussianOnlyFlag) return "unknown flag '" + std::string(flag) + "'";
    row.russianOnly = true;
    reader.SkipBlanks();
  }
  std::size_t count = 0;
  while (!reader.AtEnd()) {
    if (!reader.AtQuote()) return "expected a quoted text";
    if (count == kTextsPerMessage) return "more than ten texts";
    std::string error;
    if (!reader.ReadQuoted(row.texts[count], error)) return error;
    if (!IsValidUtf8(row.texts[count])) return "text " + std::to_string(count) + " is not UTF-8";
    ++count;
    reader.SkipBlanks();
  }
  if (count != kTextsPerMessage) return "expected ten texts, found " + std::to_string(count);
  if (row.russianOnly && row.texts[1].empty()) return "@russian row without a Russian text";
  return {};
}

}  // namespace

ParsedTable ParseMessageTable(std::string_view source) {
  ParsedTable table;
  std::set<std::string, std::less<>> seen;
  int lineNumber = 0;
  while (!source.empty()) {
    const std::size_t end = source.find('\n');
    std::string_view line = source.substr(0, end);
    source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;

    MessageRow row;
    row.line = lineNumber;
    std::string error = ParseRow(line, row);
    if (error.empty() && !seen.insert(row.id).second) error = "duplicate identifier " + row.id;
    if (!error.empty()) {
      table.rows.clear();
      table.error = "line " + std::to_string(lineNumber) + ": " + error;
      return table;
    }
    table.rows.push_back(std::move(row));
  }
  if (table.rows.empty()) table.error = "the table holds no message";
  return table;
}

}  // namespace brisknot::words
