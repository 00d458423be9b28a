// Cyrillic typed in a terminal is stored in Windows-1251 and read back as it
// was typed, whatever the terminal's encoding.

#include "tools/cipher/terminal_text.h"

#include <gtest/gtest.h>

#include "wire/cipher/text_cipher.h"

namespace brisknot::cipher_tool {
namespace {

const std::string kCp1251 = "\xCF\xF0\xE8\xE2\xE5\xF2 1";  // "Привет 1"

struct Terminal {
  const char* codeset;
  std::string typed;
};

class TerminalTextTest : public ::testing::TestWithParam<Terminal> {};

TEST_P(TerminalTextTest, TypedTextIsStoredInTheCodePageAndShownAsTyped) {
  const Terminal& terminal = GetParam();
  EXPECT_EQ(TerminalToCp1251(terminal.typed, terminal.codeset), kCp1251);
  EXPECT_EQ(Cp1251ToTerminal(kCp1251, terminal.codeset), terminal.typed);

  const online::CipherKey key = 0x1F2E;
  const std::string stored = online::EncipherText(*TerminalToCp1251(terminal.typed, terminal.codeset), key);
  EXPECT_EQ(Cp1251ToTerminal(*online::DecipherText(stored, key), terminal.codeset), terminal.typed);
}

INSTANTIATE_TEST_SUITE_P(Encodings, TerminalTextTest,
                         ::testing::Values(Terminal{"UTF-8", "Привет 1"},
                                           Terminal{"KOI8-R", "\xF0\xD2\xC9\xD7\xC5\xD4 1"},
                                           Terminal{"CP1251", kCp1251}),
                         [](const ::testing::TestParamInfo<Terminal>& info) {
                           std::string name = info.param.codeset;
                           std::erase(name, '-');
                           return name;
                         });

TEST(TerminalTextRefusal, WhatTheOtherSideCannotHoldIsRefused) {
  EXPECT_FALSE(TerminalToCp1251("日本", "UTF-8").has_value());        // no such letters in the code page
  EXPECT_FALSE(TerminalToCp1251("\xFF\xFE", "UTF-8").has_value());    // not UTF-8 at all
  EXPECT_FALSE(Cp1251ToTerminal(kCp1251, "ANSI_X3.4-1968").has_value());  // an ASCII terminal
  EXPECT_EQ(Cp1251ToTerminal("plain", "ANSI_X3.4-1968"), "plain");
}

}  // namespace
}  // namespace brisknot::cipher_tool
