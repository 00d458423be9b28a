/*
 * Implements a running-key XOR cipher and a padding-free encoding over the base64 alphabet, and
 * chains the two so that texts are stored as printable characters. Each byte is XORed with the
 * key's high byte. The key then advances from the enciphered byte, so Encipher and Decipher
 * compute the same key sequence. The encoding packs up to three bytes, lowest first, into a word.
 * Decoding looks characters up in a 256-entry table built at compile time.
 */
#include "wire/cipher/text_cipher.h"

#include <array>

namespace brisknot::online {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The key always advances with the enciphered byte, in both directions.
CipherKey NextKey(CipherKey key, unsigned char enciphered) {
  // The largest sum, (255 + 65535) * 39190 + 46373, stays below 2^32. So the 32-bit arithmetic
  // cannot wrap, and only the mask reduces it mod 65536.
  const std::uint32_t next = (enciphered + std::uint32_t{key}) * 39190u + 46373u;
  return static_cast<CipherKey>(next & 0xFFFFu);
}

// Only the high byte of the key touches the data. For example, key 0x1234 XORs with 0x12.
unsigned char KeyByte(CipherKey key) { return static_cast<unsigned char>(key >> 8); }

constexpr std::array<int, 256> MakeSixBitValues() {
  std::array<int, 256> values{};
  // -1 marks every character outside the alphabet, which DecodeSixBit refuses.
  values.fill(-1);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  }
  return values;
}
constexpr std::array<int, 256> kSixBitValues = MakeSixBitValues();

}  // namespace

std::string Encipher(std::string_view plain, CipherKey key) {
  std::string out;
  out.reserve(plain.size());
  for (const char ch : plain) {
    const auto enciphered = static_cast<unsigned char>(static_cast<unsigned char>(ch) ^ KeyByte(key));
    out.push_back(static_cast<char>(enciphered));
    key = NextKey(key, enciphered);
  }
  return out;
}

std::string Decipher(std::string_view enciphered, CipherKey key) {
  std::string out;
  out.reserve(enciphered.size());
  for (const char ch : enciphered) {
    const auto byte = static_cast<unsigned char>(ch);
    out.push_back(static_cast<char>(byte ^ KeyByte(key)));
    // The key advances with the incoming enciphered byte, not the deciphered one, matching what
    // Encipher fed to NextKey.
    key = NextKey(key, byte);
  }
  return out;
}

std::string EncodeSixBit(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() * 4 + 2) / 3);
  for (std::size_t start = 0; start < bytes.size(); start += 3) {
    // Only the last group can be shorter, holding 1 or 2 bytes.
    const std::size_t groupSize = std::min<std::size_t>(3, bytes.size() - start);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < groupSize; ++i) {
      value |= std::uint32_t{static_cast<unsigned char>(bytes[start + i])} << (8 * i);
    }
    // Runs groupSize + 1 times, one character per started six bits: 8, 16 or 24 bits give 2, 3 or
    // 4 characters.
    for (std::size_t i = 0; i <= groupSize; ++i) {
      out.push_back(kAlphabet[(value >> (6 * i)) & 0x3F]);
    }
  }
  return out;
}

std::optional<std::string> DecodeSixBit(std::string_view text) {
  if (text.size() % 4 == 1) return std::nullopt;
  std::string out;
  out.reserve(text.size() * 3 / 4);
  for (std::size_t start = 0; start < text.size(); start += 4) {
    const std::size_t groupSize = std::min<std::size_t>(4, text.size() - start);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < groupSize; ++i) {
      const int sixBits = kSixBitValues[static_cast<unsigned char>(text[start + i])];
      if (sixBits < 0) return std::nullopt;
      value |= static_cast<std::uint32_t>(sixBits) << (6 * i);
    }
    // A group of k characters yields k - 1 bytes. Bits in the last character beyond the last whole
    // byte are dropped.
    for (std::size_t i = 0; i + 1 < groupSize; ++i) {
      out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
  }
  return out;
}

std::string EncipherText(std::string_view plain, CipherKey key) {
  return EncodeSixBit(Encipher(plain, key));
}

std::optional<std::string> DecipherText(std::string_view stored, CipherKey key) {
  const std::optional<std::string> enciphered = DecodeSixBit(stored);
  if (!enciphered) return std::nullopt;
  // Any decodable text deciphers. The resulting bytes themselves are not checked.
  return Decipher(*enciphered, key);
}

}  // namespace brisknot::online
