/*
 * Checks the keyed cipher and its six-bit encoding. The tests cover a hand-worked example and
 * every tail length of the encoding. They also check that impossible texts are refused, that fixed
 * and random texts round-trip under fixed and random keys, and that the key changes what is
 * stored.
 */
#include "wire/cipher/text_cipher.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace brisknot::online {
namespace {

// Worked by hand: 'a' ^ 0x12 = 0x73; the key becomes (0x73 + 0x1234) * 39190
// + 46373 mod 65536 = 0x1E7F, so 'b' ^ 0x1E = 0x7C; 0x7C73 in six-bit groups,
// lowest first, is 51, 49, 7.
TEST(TextCipher, MatchesAHandWorkedExample) {
  EXPECT_EQ(Encipher("ab", 0x1234), "\x73\x7C");
  EXPECT_EQ(EncipherText("ab", 0x1234), "zxH");
  EXPECT_EQ(DecipherText("zxH", 0x1234), "ab");
}

// A group of n bytes (1 to 3) becomes n + 1 characters. For example 'A' is 65, so 65 & 63 = 1 and
// 65 >> 6 = 1, which gives "BB".
TEST(TextCipher, EncodesEachGroupSizeWithoutPadding) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {std::string(1, '\0'), "AA"},
      {"A", "BB"},
      {"\xFF\xFF", "//P"},
      {"\xFF\xFF\xFF", "////"},
      {"\x01\x02\x03\x04", "BIwAEA"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeSixBit(c.bytes), c.text);
    EXPECT_EQ(DecodeSixBit(c.text), c.bytes);
  }
}

// Lengths 1 and 5 leave a lone character, and '=', a space and a byte above 0x7F are outside the
// alphabet. DecipherText has to refuse whatever DecodeSixBit refuses.
TEST(TextCipher, RefusesTextsThatCannotBeEncodings) {
  for (const char* text : {"A", "AAAAB", "AB=", "AB C", "Ab\xC0"}) {
    EXPECT_FALSE(DecodeSixBit(text).has_value()) << text;
    EXPECT_FALSE(DecipherText(text, 7).has_value()) << text;
  }
}

TEST(TextCipher, RoundTripsEveryTextUnderEveryKey) {
  // The fixed seed makes the random texts and keys the same on every run, so a failure repeats.
  std::mt19937 random(20240611);
  std::vector<std::string> texts = {
      "", "h", "http://games.example.org/brisknot/gid.php",
      "\xCF\xF0\xE8\xE2\xE5\xF2",  // Cyrillic in Windows-1251
  };
  std::string everyByte;
  // Includes every byte value, so no byte may be lost or changed by the XOR or the encoding.
  for (int b = 0; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
  texts.push_back(everyByte);
  for (int i = 0; i < 50; ++i) {
    std::string text(random() % 40, '\0');
    for (char& ch : text) ch = static_cast<char>(random() % 256);
    texts.push_back(text);
  }
  // KeyByte uses key >> 8, so 0xFF and 0x100 give key bytes 0 and 1, and 0x8000 and 0xFFFF test
  // the top bits.
  std::vector<CipherKey> keys = {0, 1, 0xFF, 0x100, 0x1234, 0x8000, 0xFFFF};
  for (int i = 0; i < 20; ++i) keys.push_back(static_cast<CipherKey>(random()));

  for (const CipherKey key : keys) {
    for (const std::string& text : texts) {
      const std::string stored = EncipherText(text, key);
      // n bytes take ceil(4n / 3) characters. For 4 bytes that is (16 + 2) / 3 = 6: four
      // characters for the full group and two for the last byte.
      EXPECT_EQ(stored.size(), (text.size() * 4 + 2) / 3);
      EXPECT_EQ(DecipherText(stored, key), text) << "key " << key;
    }
  }
}

TEST(TextCipher, TheKeyChangesTheStoredForm) {
  const std::string address = "http://games.example.org/";
  EXPECT_NE(EncipherText(address, 1000), EncipherText(address, 1001));
  // Deciphering with the neighbouring key must not give the address back.
  EXPECT_NE(DecipherText(EncipherText(address, 1000), 1001), address);
}

}  // namespace
}  // namespace brisknot::online
