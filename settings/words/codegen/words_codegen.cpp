// Build-time tool: turns words.tbl into the MessageId enum and the constant
// table behind Word(). Usage: words_codegen TABLE OUT_HEADER OUT_SOURCE

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "settings/words/table_format.h"

namespace {

using brisknot::words::MessageRow;

std::string CppLiteral(const std::string& text) {
  std::string literal = "\"";
  for (char c : text) {
    switch (c) {
      case '\n': literal += "\\n"; break;
      case '\r': literal += "\\r"; break;
      case '\t': literal += "\\t"; break;
      case '"': literal += "\\\""; break;
      case '\\': literal += "\\\\"; break;
      default: literal += c;
    }
  }
  return literal + "\"";
}

std::string HeaderText(const std::vector<MessageRow>& rows) {
  std::ostringstream out;
  out << "// Generated from settings/words/words.tbl by words_codegen; edit the table, not this file.\n"
         "#pragma once\n\n#include <cstddef>\n#include <cstdint>\n\n"
         "namespace brisknot::words {\n\nenum class MessageId : std::uint16_t {\n";
  for (const MessageRow& row : rows) out << "  " << row.id << ",\n";
  out << "};\n\ninline constexpr std::size_t kMessageCount = " << rows.size()
      << ";\n\n}  // namespace brisknot::words\n";
  return out.str();
}

std::string SourceText(const std::vector<MessageRow>& rows) {
  std::ostringstream out;
  out << "// Generated from settings/words/words.tbl by words_codegen; edit the table, not this file.\n"
         "#include \"settings/words/message_record.h\"\n\n"
         "namespace brisknot::words::detail {\n\n"
         "const std::array<MessageRecord, kMessageCount> kMessages = {{\n";
  for (const MessageRow& row : rows) {
    out << "    {\"" << row.id << "\", " << (row.russianOnly ? "true" : "false") << ", {";
    for (std::size_t i = 0; i < row.texts.size(); ++i) out << (i ? ", " : "") << CppLiteral(row.texts[i]);
    out << "}},\n";
  }
  out << "}};\n\n}  // namespace brisknot::words::detail\n";
  return out.str();
}

// Rewrites a file only when its content changes, so an unchanged table does not
// rebuild everything that includes the header.
bool WriteIfChanged(const std::string& path, const std::string& content) {
  {
    std::ifstream existing(path, std::ios::binary);
    std::ostringstream old;
    old << existing.rdbuf();
    if (existing && old.str() == content) return true;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << content;
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: words_codegen TABLE OUT_HEADER OUT_SOURCE\n";
    return 2;
  }
  std::ifstream input(argv[1], std::ios::binary);
  if (!input) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  std::ostringstream source;
  source << input.rdbuf();
  const auto table = brisknot::words::ParseMessageTable(source.str());
  if (!table.ok()) {
    std::cerr << argv[1] << ":" << table.error << "\n";
    return 1;
  }
  if (!WriteIfChanged(argv[2], HeaderText(table.rows)) || !WriteIfChanged(argv[3], SourceText(table.rows))) {
    std::cerr << "words_codegen: cannot write the generated files\n";
    return 1;
  }
  return 0;
}
