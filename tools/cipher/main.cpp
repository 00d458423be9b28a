// brisknot-cipher: writes and reads the enciphered form of service addresses
// for the configuration.
#include "online/cipher/text_cipher.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

constexpr int kUsageError = 2;

constexpr std::string_view kUsage =
    "Usage: brisknot-cipher encode KEY TEXT\n"
    "       brisknot-cipher decode KEY TEXT\n"
    "       brisknot-cipher --help\n"
    "\n"
    "encode  prints the stored (enciphered and encoded) form of TEXT\n"
    "decode  prints the text a stored form holds\n"
    "KEY     the 16-bit cipher key, decimal 0..65535 or hexadecimal 0x0..0xFFFF\n"
    "TEXT    taken and printed as raw bytes (Windows-1251 in stored values)\n";

std::optional<brisknot::online::CipherKey> ParseKey(std::string_view text) {
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    base = 16;
    text.remove_prefix(2);
  }
  unsigned value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, base);
  if (text.empty() || result.ec != std::errc() || result.ptr != end || value > 0xFFFF) {
    return std::nullopt;
  }
  return static_cast<brisknot::online::CipherKey>(value);
}

int UsageError(std::string_view problem) {
  std::cerr << "brisknot-cipher: " << problem << "\n\n" << kUsage;
  return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << kUsage;
    return 0;
  }
  if (argc != 4) return UsageError("expected a command, a key and a text");
  const std::string_view command = argv[1];
  const std::optional<brisknot::online::CipherKey> key = ParseKey(argv[2]);
  if (!key) return UsageError("the key must be a number from 0 to 65535");
  const std::string_view text = argv[3];

  if (command == "encode") {
    std::cout << brisknot::online::EncipherText(text, *key) << '\n';
    return 0;
  }
  if (command == "decode") {
    const std::optional<std::string> plain = brisknot::online::DecipherText(text, *key);
    if (!plain) {
      std::cerr << "brisknot-cipher: the text is not a stored form (letters, digits, '+' and '/')\n";
      return 1;
    }
    std::cout << *plain << '\n';
    return 0;
  }
  return UsageError("unknown command");
}
