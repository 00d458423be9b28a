#include "platform/codepage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <string_view>

using brisknot::platform::Cp1251ToUtf8;
using brisknot::platform::IsRepresentableInCp1251;
using brisknot::platform::Utf8ToCp1251;

namespace {

std::string AllBytes() {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  return bytes;
}

// The C library's own converter, as an independent witness of our table.
std::string IconvToUtf8(char byte) {
  iconv_t converter = ::iconv_open("UTF-8", "WINDOWS-1251");
  EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1));
  char out[8] = {};
  char* in = &byte;
  size_t inLeft = 1;
  char* outAt = out;
  size_t outLeft = sizeof out;
  const size_t result = ::iconv(converter, &in, &inLeft, &outAt, &outLeft);
  ::iconv_close(converter);
  return result == static_cast<size_t>(-1) ? "" : std::string(out, outAt);
}

}  // namespace

TEST(CodepageTest, EveryByteDecodesAndEncodesBackToItself) {
  const std::string bytes = AllBytes();
  const std::string utf8 = Cp1251ToUtf8(bytes);
  EXPECT_EQ(Utf8ToCp1251(utf8), bytes);
  EXPECT_TRUE(IsRepresentableInCp1251(utf8));
}

TEST(CodepageTest, EveryAssignedByteMatchesTheSystemConverter) {
  for (int byte = 1; byte < 256; ++byte) {
    if (byte == 0x98) continue;  // unassigned: the system converter refuses it
    const char asChar = static_cast<char>(byte);
    EXPECT_EQ(Cp1251ToUtf8(std::string_view(&asChar, 1)), IconvToUtf8(asChar)) << "byte " << byte;
  }
}

TEST(CodepageTest, KnownTextsConvertBothWays) {
  const struct {
    std::string_view utf8;
    std::string_view cp1251;
  } cases[] = {
      {"Mr.X", "Mr.X"},
      {"Тч", "\xD2\xF7"},  // ace of hearts card code
      {"Ёлка ё", "\xA8\xEB\xEA\xE0 \xB8"},
      {"№ 5 €", "\xB9 5 \x88"},
      {"Не могу сохранить опции!",
       "\xCD\xE5 \xEC\xEE\xE3\xF3 \xF1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC "
       "\xEE\xEF\xF6\xE8\xE8!"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
    EXPECT_EQ(Cp1251ToUtf8(c.cp1251), c.utf8) << c.utf8;
  }
}

TEST(CodepageTest, RefusesTextTheCodePageCannotHoldOrThatIsNotUtf8) {
  const std::string_view refused[] = {
      "中文",              // Chinese player name
      "Mr.中",             // one foreign character spoils the name
      "Café",              // é is not in this code page
      "\xF0\x9F\x83\x8F",  // a playing-card emoji
      "\x80",              // stray continuation byte
      "\xD0",              // truncated sequence
      "\xC0\xAF",          // overlong slash
      "\xED\xA0\x80",      // surrogate half
  };
  for (const std::string_view text : refused) {
    EXPECT_FALSE(Utf8ToCp1251(text).has_value()) << text;
    EXPECT_FALSE(IsRepresentableInCp1251(text)) << text;
  }
}
