/*
 * Turns a request target into its path by cutting off the query and decoding percent escapes one
 * byte at a time.
 */
#include "server/http/url_path.h"

#include <cctype>

namespace brisknot::server {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

}  // namespace

std::string UrlPath(std::string_view target) {
  // Without a "?", find gives npos and the whole target is kept.
  target = target.substr(0, target.find('?'));
  std::string path;
  for (std::size_t i = 0; i < target.size(); ++i) {
    // An escape needs two characters after the "%"; a short or non-hex one, such as "%4" or "%zz",
    // is copied as it stands, and "+" is left as "+".
    const int high = target[i] == '%' && i + 2 < target.size() ? HexValue(target[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(target[i + 2]) : -1;
    if (low < 0) {
      path += target[i];
      continue;
    }
    // "%4a" gives 4 * 16 + 10 = 74, the byte "J"; "%2F" becomes a "/".
    path += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return path;
}

}  // namespace brisknot::server
