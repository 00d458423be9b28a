/*
 * Tests which command lines ParseOptions accepts and which it rejects.
 */
#include "artwork/cards/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace brisknot::cards_art {
namespace {

// argv[0] is a program name that ParseOptions skips. The const_cast only fits the char**
// signature, since parsing reads the strings and never writes them.
std::optional<Options> Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "generator");
  return ParseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()));
}

TEST(CommandLineTest, ReadsNameValuePairs) {
  const auto options = Parse({"--out", "/tmp/art", "--kde-decks", "/usr/share/carddecks"});
  ASSERT_TRUE(options.has_value());
  EXPECT_EQ(options->at("out"), "/tmp/art");
  EXPECT_EQ(options->at("kde-decks"), "/usr/share/carddecks");
}

TEST(CommandLineTest, RejectsMissingOutDanglingNamesAndBareWords) {
  EXPECT_FALSE(Parse({}).has_value());
  EXPECT_FALSE(Parse({"--kde-decks", "/x"}).has_value());
  // A name without a value is rejected even when it is --out.
  EXPECT_FALSE(Parse({"--out"}).has_value());
  // A bare word where a "--" name is expected fails.
  EXPECT_FALSE(Parse({"out", "/tmp/art"}).has_value());
}

}  // namespace
}  // namespace brisknot::cards_art
