// brisknot-cipher: writes and reads the enciphered form of service addresses
// for the configuration.
#include "wire/cipher/text_cipher.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "tools/cipher/terminal_text.h"

namespace {

constexpr int kUsageError = 2;

constexpr std::string_view kUsage =
    "Usage: brisknot-cipher [--raw] encode KEY TEXT\n"
    "       brisknot-cipher [--raw] decode KEY TEXT\n"
    "       brisknot-cipher --help\n"
    "\n"
    "encode  prints the stored (enciphered and encoded) form of TEXT\n"
    "decode  prints the text a stored form holds\n"
    "KEY     the 16-bit cipher key, decimal 0..65535 or hexadecimal 0x0..0xFFFF\n"
    "TEXT    in the terminal's encoding; stored values hold Windows-1251\n"
    "--raw   takes and prints TEXT as bytes, with no conversion\n";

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
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && arguments[0] == "--help") {
    std::cout << kUsage;
    return 0;
  }
  const bool raw = !arguments.empty() && arguments[0] == "--raw";
  if (raw) arguments.erase(arguments.begin());
  if (arguments.size() != 3) return UsageError("expected a command, a key and a text");
  const std::string_view command = arguments[0];
  const std::optional<brisknot::online::CipherKey> key = ParseKey(arguments[1]);
  if (!key) return UsageError("the key must be a number from 0 to 65535");
  const std::string_view text = arguments[2];
  const std::string codeset = brisknot::cipher_tool::TerminalCodeset();

  if (command == "encode") {
    const auto plain = raw ? std::optional<std::string>(text) : brisknot::cipher_tool::TerminalToCp1251(text, codeset);
    if (!plain) {
      std::cerr << "brisknot-cipher: the text has characters Windows-1251 cannot hold, or is not " << codeset
                << " (--raw takes bytes as they are)\n";
      return 1;
    }
    std::cout << brisknot::online::EncipherText(*plain, *key) << '\n';
    return 0;
  }
  if (command == "decode") {
    const std::optional<std::string> plain = brisknot::online::DecipherText(text, *key);
    if (!plain) {
      std::cerr << "brisknot-cipher: the text is not a stored form (letters, digits, '+' and '/')\n";
      return 1;
    }
    const auto shown = raw ? plain : brisknot::cipher_tool::Cp1251ToTerminal(*plain, codeset);
    if (!shown) {
      std::cerr << "brisknot-cipher: the text has characters " << codeset << " cannot show (--raw prints bytes)\n";
      return 1;
    }
    std::cout << *shown << '\n';
    return 0;
  }
  return UsageError("unknown command");
}
