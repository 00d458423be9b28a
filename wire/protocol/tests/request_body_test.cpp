/*
 * Checks percent encoding on every byte value and on malformed escapes, the three request-body
 * builders on small field lists, and that FormBody::Parse reads every built body back into the
 * fields that were sent.
 */
#include "wire/protocol/request_body.h"

#include <gtest/gtest.h>

#include "wire/protocol/form_body.h"
#include "wire/protocol/percent_encoding.h"

namespace brisknot::protocol {
namespace {

TEST(PercentEncoding, EveryByteReadsBack) {
  std::string bytes;
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  const std::string encoded = PercentEncode(bytes);
  // Encoding leaves only letters, digits, "-", "." and "_" unescaped. Every other byte, space
  // included, becomes "%" plus two uppercase hex digits, as the last check shows.
  EXPECT_EQ(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._%"),
            std::string::npos);
  EXPECT_EQ(PercentDecode(encoded), bytes);
  EXPECT_EQ(PercentEncode("a b&c=\xCC"), "a%20b%26c%3D%CC");
}

TEST(PercentEncoding, MalformedEscapesStandForThemselves) {
  struct Case {
    const char* text;
    std::string bytes;
  };
  // A "%" not followed by two hex digits is copied as is and scanning resumes after it, so "%%41"
  // still decodes its second escape. Lowercase hex is accepted.
  const Case cases[] = {{"%", "%"}, {"%4", "%4"}, {"%4g", "%4g"}, {"100%", "100%"}, {"%%41", "%A"}, {"%e9", "\xE9"}};
  for (const Case& c : cases) EXPECT_EQ(PercentDecode(c.text), c.bytes) << c.text;
}

TEST(RequestBody, BuildsTheWireForms) {
  const Fields fields = {{"nick", "Ann"}, {"labelqelread", "0"}};
  EXPECT_EQ(DirectBody(fields), "nick=Ann&labelqelread=0");
  EXPECT_EQ(ListBody(fields), "nick=Ann&&labelqelread=0");
  EXPECT_EQ(EncodedDirectBody({{"city", "New York"}}), "city=New%20York");
  // ListBody converts the value to UTF-8 before encoding, so three bytes sent become six escapes
  // on the wire.
  EXPECT_EQ(ListBody({{"city", "\xCC\xE8\xF0"}}), "city=%D0%9C%D0%B8%D1%80");  // UTF-8 on the wire
  EXPECT_EQ(DirectBody({}), "");
}

// The server's parser reads every form the game builds back into the same
// Windows-1251 values.
TEST(RequestBody, EveryFormReadsBackAsWindows1251) {
  struct Case {
    const char* name;
    std::string (*build)(const Fields&);
    Fields sent;
    Fields read;
  };
  // Latin values, a signed number and an empty value go through all three forms. In the list form,
  // encoding keeps "a&b=c" intact inside one value.
  const Fields latin = {{"nick", "Ann"}, {"pw", "s3cret"}, {"R04", "-12"}, {"empty", ""}};
  const Case cases[] = {
      {"direct", DirectBody, latin, latin},
      {"encoded direct", EncodedDirectBody, latin, latin},
      {"list", ListBody, latin, latin},
      {"direct Cyrillic", DirectBody, {{"city", "\xCC\xE8\xF0"}}, {{"city", "\xCC\xE8\xF0"}}},
      {"encoded Cyrillic", EncodedDirectBody, {{"city", "\xCC\xE8\xF0 1"}}, {{"city", "\xCC\xE8\xF0 1"}}},
      {"list Cyrillic", ListBody, {{"city", "\xCC\xE8\xF0"}, {"x", "a&b=c"}}, {{"city", "\xCC\xE8\xF0"}, {"x", "a&b=c"}}},
  };
  for (const Case& c : cases) {
    // Parsing must succeed and return the same names and values in the same order, so the parser
    // must turn the list form's UTF-8 back into the bytes that were sent.
    const auto form = FormBody::Parse(c.build(c.sent));
    ASSERT_TRUE(form) << c.name;
    Fields read;
    for (const FormBody::Field& field : form->fields()) read.emplace_back(field.name, field.value);
    EXPECT_EQ(read, c.read) << c.name;
  }
}

}  // namespace
}  // namespace brisknot::protocol
