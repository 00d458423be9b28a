/*
 * Tests the reply builders in reply:: against the readers: numbers, space-separated records and
 * lists written by one side must read back through the other, and markers are found by substring.
 * A second group feeds hand-written replies to the readers to pin down how they treat missing
 * delimiters, empty tokens, signs and overflow.
 */
#include "wire/protocol/reply_forms.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "wire/protocol/reply_reader.h"

namespace brisknot::protocol {
namespace {

using Tokens = std::vector<std::string>;

TEST(ReplyForms, NumbersReadBack) {
  for (const long long value : {0LL, 7LL, 12LL, 99999LL, 9223372036854775807LL}) {
    EXPECT_EQ(ReadNumber(reply::Number(value)), value);
    // Text before the number does not change what ReadNumber finds.
    EXPECT_EQ(ReadNumber("place" + reply::Number(value)), value);
  }
}

TEST(ReplyForms, RecordsReadBack) {
  const Tokens records[] = {
      {"Kiev", "Ukraine", "Ukraine", "M", "none", "01.02.2020", "x", "y", "z", "1", "2", "3"},
      {"1520.5"},
      {"", "a", ""},  // empty tokens survive as consecutive spaces
      {"\xCC\xEE\xF1\xEA\xE2\xE0", "-5"},
  };
  for (const Tokens& tokens : records) EXPECT_EQ(ReadRecord(reply::Record(tokens)), tokens);
}

TEST(ReplyForms, ListsReadBackUpToTenRecords) {
  for (const int count : {0, 1, 2, 10, 12}) {
    reply::List list;
    std::vector<Tokens> written;
    for (int i = 1; i <= count; ++i) {
      written.push_back({std::to_string(i), "x", std::to_string(500 - i), "Ann" + std::to_string(i)});
      list.Add(written.back());
    }
    // Only the first ten records are read back, so twelve written records compare against the
    // first ten.
    if (written.size() > 10) written.resize(10);
    EXPECT_EQ(ReadList(list.Text()), written) << count << " records";
  }
}

TEST(ReplyForms, MarkersAreFoundAnywhere) {
  struct Case {
    const char* reply;
    std::string_view marker;
    bool found;
  };
  // The reply only has to contain the marker somewhere. "OK" and "o k" fail for kOk, so matching
  // is exact in case and spacing.
  const Case cases[] = {
      {"ok", reply::kOk, true},       {"ok is", reply::kTaken, true}, {"unknown", reply::kRefused, true},
      {"Hannover", reply::kRefused, true}, {"o k", reply::kOk, false}, {"", reply::kOk, false},
      {"o", reply::kOk, false},       {"OK", reply::kOk, false},
  };
  for (const Case& c : cases) EXPECT_EQ(HasMarker(c.reply, c.marker), c.found) << c.reply;
}

TEST(ReplyReader, NumberRepliesAsTheGameReadsThem) {
  struct Case {
    const char* reply;
    std::optional<long long> number;
  };
  // The number is the text after the last "$" that is not the final character. It ends at the next
  // "$", or else one character before the end, and must be unsigned digits that fit. So "$12$34"
  // reads "3" and "$$" gives nothing.
  const Case cases[] = {
      {"place$12$", 12},
      {"place$12", 1},  // a final digit is not read
      {"$", std::nullopt},
      {"", std::nullopt},
      {"$7 and $9x", 9},
      {"$$", std::nullopt},
      {"$-3$", std::nullopt},  // no sign
      {"no number", std::nullopt},
      {"$99999999999999999999$", std::nullopt},  // overflows
      {"$12$34", 3},  // the last "$" that is not the final character
  };
  for (const Case& c : cases) EXPECT_EQ(ReadNumber(c.reply), c.number) << c.reply;
}

TEST(ReplyReader, RecordRepliesAsTheGameReadsThem) {
  struct Case {
    const char* reply;
    Tokens tokens;
  };
  // A record runs from the first "$" to the next one, with each space splitting a token, so two
  // spaces give an empty token. Without a closing "$" the last character is dropped, and a lone
  // "$" gives no tokens.
  const Case cases[] = {
      {"$Kiev Ukraine M$", {"Kiev", "Ukraine", "M"}},
      {"text before $a b$ after $c$", {"a", "b"}},
      {"$a b", {"a", ""}},  // no closing "$": up to the last character, exclusive
      {"$a  b$", {"a", "", "b"}},
      {"$$", {""}},
      {"$", {}},
      {"", {}},
      {"no record", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadRecord(c.reply), c.tokens) << c.reply;
}

// The balance and the profile read the text of the first record whole; the
// statistics end theirs at "*".
TEST(ReplyReader, RecordTextsAsTheGameReadsThem) {
  struct Case {
    const char* reply;
    char close;
    std::optional<std::string_view> text;
  };
  // RecordText returns the raw text from the first "$" to the given closing character, with the
  // same last-character cut when that character is missing; nothing after "$" gives nullopt.
  const Case cases[] = {
      {"$12$", '$', "12"},
      {"balance $a~b c~$ rest", '$', "a~b c~"},
      {"$12", '$', "1"},
      {"$1 2 3*$4*", '*', "1 2 3"},
      {"$", '$', std::nullopt},
      {"no", '$', std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordText(c.reply, c.close), c.text) << c.reply;
}

TEST(ReplyReader, ListRepliesAsTheGameReadsThem) {
  // Each list record starts after "$" and ends at "*". Records may have different token counts.
  EXPECT_EQ(ReadList("$1 x 500 Ann Russia Moscow a b c d*$2 x 450 Bob Spain Madrid a b c d*"),
            (std::vector<Tokens>{{"1", "x", "500", "Ann", "Russia", "Moscow", "a", "b", "c", "d"},
                                 {"2", "x", "450", "Bob", "Spain", "Madrid", "a", "b", "c", "d"}}));
  EXPECT_EQ(ReadList("$1 Ann Moscow Russia Belarus W 1520.5*"),
            (std::vector<Tokens>{{"1", "Ann", "Moscow", "Russia", "Belarus", "W", "1520.5"}}));
  // Without "*" the last character is cut, so "$a b" becomes "a " and ends with an empty token.
  EXPECT_EQ(ReadList("$a b"), (std::vector<Tokens>{{"a", ""}}));
  EXPECT_TRUE(ReadList("").empty());
  EXPECT_TRUE(ReadList("nothing*").empty());
  EXPECT_TRUE(ReadList("$").empty());
}

}  // namespace
}  // namespace brisknot::protocol
