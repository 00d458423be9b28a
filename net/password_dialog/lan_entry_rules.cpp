/*
 * Checks the text of the welcome dialog's network boxes without touching widgets: character
 * filters, the four-group address shape, port parsing, the choice of own addresses to show, and
 * reading the club's address answer.
 */
#include "net/password_dialog/lan_entry_rules.h"

#include <algorithm>
#include <charconv>

namespace brisknot::net {

namespace {

constexpr int kAddressGroups = 4;
constexpr std::size_t kLongestGroup = 3;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// An empty text passes, since all_of holds on an empty range; PortNumber rejects empty itself.
bool HoldsOnlyDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

bool HoldsOnlyDigitsAndPoints(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == '.'; });
}

bool IsServerAddress(std::string_view text) {
  if (!HoldsOnlyDigitsAndPoints(text)) return false;
  int groups = 0;
  while (true) {
    const std::size_t point = text.find('.');
    const std::string_view group = text.substr(0, point);
    // For example "1..2.3" fails on its empty group and "1234.1.1.1" on a four-digit group;
    // "1.2.3" passes here but counts only 3 groups.
    if (group.empty() || group.size() > kLongestGroup) return false;
    ++groups;
    if (point == std::string_view::npos) break;
    text.remove_prefix(point + 1);
  }
  return groups == kAddressGroups;
}

std::optional<std::uint16_t> PortNumber(std::string_view text) {
  if (text.empty() || !HoldsOnlyDigits(text)) return std::nullopt;
  unsigned long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A digit run too long for unsigned long fails with a range error; "0" and "65536" fail the
  // bounds.
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

std::vector<std::string> AddressesToShow(const std::vector<std::string>& interfaceAddresses, std::size_t boxes) {
  std::vector<std::string> shown;
  if (boxes == 0) return shown;
  for (const std::string& address : interfaceAddresses) {
    // With 3 boxes and addresses a, b, c, the loop keeps a and b and stops, and the loopback fills
    // the third box; with 1 box only the loopback is shown.
    if (shown.size() + 1 >= boxes) break;  // the loopback keeps the last box
    if (address != kLoopbackAddress && std::find(shown.begin(), shown.end(), address) == shown.end())
      shown.push_back(address);
  }
  shown.emplace_back(kLoopbackAddress);
  return shown;
}

std::optional<std::string> OutsideAddress(std::string_view answer) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = answer.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  // Keeps the text from the first to the last character that is not a blank or line end.
  const std::string_view address = answer.substr(first, answer.find_last_not_of(kBlanks) - first + 1);
  if (!HoldsOnlyDigitsAndPoints(address) || !IsServerAddress(address)) return std::nullopt;
  return std::string(address);
}

}  // namespace brisknot::net
