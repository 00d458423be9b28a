#include "server/text/marker_letters.h"

namespace brisknot::server {
namespace {

constexpr char kLookAlikeO = static_cast<char>(0xEE);
constexpr char kLookAlikeI = static_cast<char>(0xB3);

}  // namespace

std::string WithoutMarkers(std::string_view text) {
  std::string safe(text);
  for (std::size_t i = 0; i + 1 < safe.size(); ++i) {
    const char first = safe[i], second = safe[i + 1];
    if (first == 'n' && second == 'o') safe[i + 1] = kLookAlikeO;
    if (first == 'o' && second == 'k') safe[i] = kLookAlikeO;
    if (first == 'i' && second == 's') safe[i] = kLookAlikeI;
  }
  return safe;
}

// A look-alike counts as swapped only beside the Latin letter of a marker:
// Cyrillic words keep their own letters.
std::string WithMarkerLettersRestored(std::string_view text) {
  std::string plain(text);
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const char before = i > 0 ? plain[i - 1] : '\0';
    const char after = i + 1 < plain.size() ? plain[i + 1] : '\0';
    if (plain[i] == kLookAlikeO && (before == 'n' || after == 'k')) plain[i] = 'o';
    if (plain[i] == kLookAlikeI && after == 's') plain[i] = 'i';
  }
  return plain;
}

}  // namespace brisknot::server
