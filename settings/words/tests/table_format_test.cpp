#include "settings/words/table_format.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "settings/words/words.h"

namespace brisknot::words {
namespace {

std::string Row(std::string_view idAndFlag, std::string_view firstText, int textCount = 10) {
  std::string row(idAndFlag);
  row += " ";
  row += firstText;
  for (int i = 1; i < textCount; ++i) row += " \"x\"";
  return row + "\n";
}

TEST(TableFormatTest, EscapesBecomeTheirCharacters) {
  const ParsedTable table = ParseMessageTable(
      "# comment\n\nGreeting \"a\\n\\rb\" \"\\t\" \"\\\"q\\\"\" \"\\\\\" \"\" \" lead\" \"trail \" \"Ж\" \"`\" \"9\"\r\n");
  ASSERT_TRUE(table.ok()) << table.error;
  ASSERT_EQ(table.rows.size(), 1u);
  const MessageRow& row = table.rows[0];
  EXPECT_EQ(row.id, "Greeting");
  EXPECT_EQ(row.line, 3);
  EXPECT_FALSE(row.russianOnly);
  const std::array<std::string, 10> expected = {"a\n\rb", "\t", "\"q\"", "\\", "", " lead", "trail ", "Ж", "`", "9"};
  EXPECT_EQ(row.texts, expected);
}

TEST(TableFormatTest, RussianOnlyFlagIsRead) {
  const ParsedTable table = ParseMessageTable(Row("Title @russian", "\"\""));
  ASSERT_TRUE(table.ok()) << table.error;
  EXPECT_TRUE(table.rows[0].russianOnly);
}

struct BadTable {
  std::string name;
  std::string source;
  std::string reason;
};

class TableFormatRejects : public ::testing::TestWithParam<BadTable> {};

TEST_P(TableFormatRejects, WholeTableWithTheLineNumber) {
  const ParsedTable table = ParseMessageTable("# header\n" + Row("Good", "\"ok\"") + GetParam().source);
  EXPECT_FALSE(table.ok());
  EXPECT_TRUE(table.rows.empty());
  EXPECT_EQ(table.error.rfind("line 3: ", 0), 0u) << table.error;
  EXPECT_NE(table.error.find(GetParam().reason), std::string::npos) << table.error;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, TableFormatRejects,
    ::testing::Values(BadTable{"UnknownEscape", Row("Id", "\"a\\x\""), "unknown escape"},
                      BadTable{"UnclosedQuote", "Id \"abc\n", "closing quote"},
                      BadTable{"BackslashAtEnd", "Id \"abc\\", "closing quote"},
                      BadTable{"NineTexts", Row("Id", "\"a\"", 9), "found 9"},
                      BadTable{"ElevenTexts", Row("Id", "\"a\"", 11), "more than ten"},
                      BadTable{"DuplicateId", Row("Good", "\"a\""), "duplicate"},
                      BadTable{"LowercaseId", Row("lower", "\"a\""), "not an identifier"},
                      BadTable{"PunctuationInId", Row("Bad-Id", "\"a\""), "not an identifier"},
                      BadTable{"UnknownFlag", Row("Id @german", "\"a\""), "unknown flag"},
                      BadTable{"RawTabInText", Row("Id", "\"a\tb\""), "raw control"},
                      BadTable{"TextsGlued", Row("Id", "\"a\"\"b\"", 9), "followed by a blank"},
                      BadTable{"UnquotedText", Row("Id", "\"a\" b", 9), "expected a quoted text"},
                      BadTable{"BrokenUtf8", Row("Id", "\"\xC3\""), "not UTF-8"},
                      BadTable{"OverlongUtf8", Row("Id", "\"\xC0\xAF\""), "not UTF-8"},
                      BadTable{"RussianOnlyWithoutRussian", "Id @russian \"a\" \"\" \"c\" \"d\" \"e\" \"f\" \"g\" \"h\" \"i\" \"j\"\n", "without a Russian"}),
    [](const auto& info) { return info.param.name; });

TEST(TableFormatTest, EmptyTableIsRejected) {
  EXPECT_FALSE(ParseMessageTable("# only a comment\n").ok());
}

// The compiled-in table must be exactly the data file: same rows, same order,
// every text byte for byte (this also proves the generator's escaping).
TEST(TableFormatTest, CompiledTableMatchesTheDataFile) {
  std::ifstream file(WORDS_TABLE_PATH, std::ios::binary);
  ASSERT_TRUE(file) << WORDS_TABLE_PATH;
  std::ostringstream source;
  source << file.rdbuf();
  const ParsedTable table = ParseMessageTable(source.str());
  ASSERT_TRUE(table.ok()) << table.error;
  ASSERT_EQ(table.rows.size(), kMessageCount);
  for (std::size_t i = 0; i < kMessageCount; ++i) {
    const auto id = static_cast<MessageId>(i);
    const MessageRow& row = table.rows[i];
    ASSERT_EQ(MessageName(id), row.id);
    for (const LanguageInfo& language : AllLanguages()) {
      const std::size_t position = row.russianOnly ? 1 : static_cast<std::size_t>(language.language);
      EXPECT_EQ(Word(id, language.language), row.texts[position]) << row.id << " " << language.code;
    }
  }
}

}  // namespace
}  // namespace brisknot::words
