#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The keyed cipher that keeps service addresses and the saved password out of
// plain sight. Texts are raw Windows-1251 bytes.
namespace brisknot::online {

using CipherKey = std::uint16_t;

// Byte-wise XOR with a key that advances with every enciphered byte.
std::string Encipher(std::string_view plain, CipherKey key);
std::string Decipher(std::string_view enciphered, CipherKey key);

// Base64 alphabet, lowest six bits first, groups of three bytes, no padding.
std::string EncodeSixBit(std::string_view bytes);
// Nothing when the text holds a character outside the alphabet or ends in a
// lone character (which cannot carry a byte).
std::optional<std::string> DecodeSixBit(std::string_view text);

// The stored form: the encoding of the enciphered bytes, and back.
std::string EncipherText(std::string_view plain, CipherKey key);
std::optional<std::string> DecipherText(std::string_view stored, CipherKey key);

}  // namespace brisknot::online
