/*
 * Exercises FormBody::Parse on both request forms, on value decoding, on its size limits, on
 * prefix lookup and on randomly mutated bodies. Each test parses a literal body, checks that the
 * optional result is present, then inspects the fields or the Get lookups.
 */
#include "wire/protocol/form_body.h"

#include <gtest/gtest.h>

#include <random>

namespace brisknot::protocol {
namespace {

// The doubled "&" leaves an empty element that yields no field, so only two fields remain.
TEST(FormBodyTest, ReadsTheListFormWithItsEmptyElements) {
  const auto form = FormBody::Parse("nick=Ann&&labelqelread=0");
  ASSERT_TRUE(form);
  ASSERT_EQ(form->fields().size(), 2u);
  EXPECT_EQ(form->Get("nick"), "Ann");
  EXPECT_EQ(form->Get("labelqelread"), "0");
}

TEST(FormBodyTest, DecodesValuesOfBothForms) {
  struct Case {
    const char* body;
    std::string value;
  };
  // Malformed escapes such as "%zz" or a trailing "%" are kept literally. An empty value still
  // yields a field, whose Get returns an empty string.
  const Case cases[] = {
      {"city=Moscow", "Moscow"},                        // raw, as the game always sent it
      {"city=%CC%EE%F1%EA%E2%E0", "\xCC\xEE\xF1\xEA\xE2\xE0"},  // percent-encoded Windows-1251
      {"nick=x&&city=%D0%9C%D0%B8%D1%80", "\xCC\xE8\xF0"},      // list form: UTF-8 to Windows-1251
      {"city=100%", "100%"},                            // a lone "%" stands for itself
      {"city=a%zzb", "a%zzb"},
      {"city=", ""},
  };
  for (const Case& c : cases) {
    const auto form = FormBody::Parse(c.body);
    ASSERT_TRUE(form) << c.body;
    EXPECT_EQ(form->Get("city"), c.value) << c.body;
  }
}

// One byte over kMaxBodyBytes is refused. The loop writes kMaxFields + 1 fields ("f0=1&" through
// "f<kMaxFields>=1&"), one more than allowed, and that body is refused too.
TEST(FormBodyTest, RefusesOversizedBodies) {
  EXPECT_FALSE(FormBody::Parse(std::string(FormBody::kMaxBodyBytes + 1, 'a')));
  std::string many;
  for (std::size_t i = 0; i <= FormBody::kMaxFields; ++i) many += std::string(1, 'f') + std::to_string(i) + "=1&";
  EXPECT_FALSE(FormBody::Parse(many));
}

TEST(FormBodyTest, FindsPrefixedNames) {
  const auto form = FormBody::Parse("clienton2=0&gid=90&num=3");
  ASSERT_TRUE(form);
  ASSERT_NE(form->FindPrefixed("clienton"), nullptr);
  EXPECT_EQ(form->FindPrefixed("clienton")->name, "clienton2");
  EXPECT_EQ(form->FindPrefixed("readclient"), nullptr);
}

// Mutated real bodies: the parser returns a form or refuses, never crashes,
// and every field it returns has a name.
TEST(FormBodyTest, FuzzedBodiesParseOrAreRefused) {
  // The seeds cover the list form, long direct bodies and runs of empty elements; rounds take them
  // in turn.
  const std::string seeds[] = {
      "nick=Ann&&pw=secret&&label0=0",
      "gid=810&nick=Bob&city=Madrid&country=1-043&score=500&R7=M&R8=5.7f&R9=#&R10=hello*",
      "clienton1=0&gid=90&num=1&can=1&nick1=Ann&score1=0&kon1=0&rating1=0&country1=X&city1=Y&sex1=M&ip1=1.2.3.4",
      "top10s90=0&&&&nick=z",
  };
  // A fixed seed makes every run apply the same mutations, so a failure repeats exactly.
  std::mt19937 random(20240601);
  int parsed = 0;
  for (int round = 0; round < 5000; ++round) {
    std::string body = seeds[round % 4];
    // Each round applies one to eight edits: overwrite a byte, insert a delimiter-like character,
    // delete up to five bytes, or copy a prefix of up to 39 bytes to a random spot.
    const int mutations = 1 + static_cast<int>(random() % 8);
    for (int m = 0; m < mutations; ++m) {
      const std::size_t at = body.empty() ? 0 : random() % body.size();
      switch (random() % 4) {
        case 0:
          if (!body.empty()) body[at] = static_cast<char>(random() % 256);
          break;
        case 1:
          body.insert(at, 1, "%&=*$~\r\n"[random() % 8]);
          break;
        case 2:
          if (!body.empty()) body.erase(at, 1 + random() % 5);
          break;
        default:
          body.insert(at, body.substr(0, random() % 40));
      }
    }
    const auto form = FormBody::Parse(body);
    if (!form) continue;
    ++parsed;
    EXPECT_LE(form->fields().size(), FormBody::kMaxFields);
    for (const auto& field : form->fields()) EXPECT_FALSE(field.name.empty());
  }
  // More than 4000 of the 5000 rounds must yield a form, so a parser that refuses too eagerly
  // fails here.
  EXPECT_GT(parsed, 4000);
}

}  // namespace
}  // namespace brisknot::protocol
