#include "terminal_text.h"

#include <iconv.h>
#include <langinfo.h>

#include <clocale>

#include "platform/codepage.h"

namespace brisknot::cipher_tool {
namespace {

constexpr std::string_view kUtf8 = "UTF-8";

// The whole text from one encoding into another, or nothing at the first
// byte that does not convert.
std::optional<std::string> Convert(std::string_view text, const std::string& from, const std::string& to) {
  if (from == to) return std::string(text);
  const iconv_t converter = ::iconv_open(to.c_str(), from.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string input(text);
  std::string output(input.size() * 4 + 16, '\0');
  char* in = input.data();
  std::size_t in_left = input.size();
  char* out = output.data();
  std::size_t out_left = output.size();
  const std::size_t result = ::iconv(converter, &in, &in_left, &out, &out_left);
  ::iconv_close(converter);
  if (result == static_cast<std::size_t>(-1) || in_left != 0) return std::nullopt;
  output.resize(output.size() - out_left);
  return output;
}

}  // namespace

std::string TerminalCodeset() {
  std::setlocale(LC_CTYPE, "");
  return ::nl_langinfo(CODESET);
}

std::optional<std::string> TerminalToCp1251(std::string_view text, const std::string& codeset) {
  const auto utf8 = Convert(text, codeset, std::string(kUtf8));
  if (!utf8) return std::nullopt;
  return platform::Utf8ToCp1251(*utf8);
}

std::optional<std::string> Cp1251ToTerminal(std::string_view bytes, const std::string& codeset) {
  return Convert(platform::Cp1251ToUtf8(bytes), std::string(kUtf8), codeset);
}

}  // namespace brisknot::cipher_tool
