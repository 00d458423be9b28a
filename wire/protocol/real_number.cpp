/*
 * Converts real numbers between the services' text and double. Reading trims spaces, turns the
 * first foreign character into '.', and parses the rest strictly. Writing rounds the magnitude to
 * 15 significant digits through scientific to_chars and strips trailing zeros into a Decimal. That
 * Decimal is then laid out in fixed form below 1E15 and in exponent form above.
 */
#include "wire/protocol/real_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace brisknot::protocol {
namespace {

// to_chars takes digits after the point, so it is given 14 for 15 significant digits.
constexpr int kSignificantDigits = 15;
constexpr double kSmallestWritten = 0.00001;

bool IsBlank(char ch) { return ch == ' '; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Digits without trailing zeros and the decimal exponent of the first digit.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// Expects a positive finite magnitude, as WriteRealNumber ensures. For example, 12.75 gives
// "1.27500000000000e+01", which becomes digits "1275" and exponent 1.
Decimal ToDecimal(double magnitude) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  Decimal decimal;
  for (const char ch : text.substr(0, e)) {
    if (ch != '.') decimal.digits.push_back(ch);
  }
  while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
  // atoi reads the signed exponent text, such as "+01" or "-05".
  decimal.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  return decimal;
}

std::string FixedForm(const Decimal& decimal) {
  const std::string& digits = decimal.digits;
  // Digits "15" with exponent -3 give "0." plus "00" plus "15", which is "0.0015".
  if (decimal.exponent < 0) {
    std::string text = "0.";
    text.append(static_cast<std::size_t>(-decimal.exponent - 1), '0');
    return text.append(digits);
  }
  const auto integerDigits = static_cast<std::size_t>(decimal.exponent) + 1;
  std::string text = digits.substr(0, integerDigits);
  // Digits "15" with exponent 3 give "15" plus "00", which is "1500".
  if (digits.size() <= integerDigits) return text.append(integerDigits - digits.size(), '0');
  // Digits "1275" with exponent 1 give "12.75".
  return text.append(".").append(digits, integerDigits);
}

std::string ExponentForm(const Decimal& decimal) {
  std::string text = decimal.digits.substr(0, 1);
  // Digits "15" with exponent 20 give "1.5E20". A single digit gives "1E15" with no point.
  if (decimal.digits.size() > 1) text.append(".").append(decimal.digits, 1);
  return text.append("E").append(std::to_string(decimal.exponent));
}

}  // namespace

std::optional<double> ReadRealNumber(std::string_view text) {
  std::string normalised(TrimBlanks(text));
  if (normalised.empty()) return 0.0;
  for (char& ch : normalised) {
    // Only the first foreign character is replaced. So "12,75" reads as 12.75, "1e5" as 1.5, and
    // "1,2,3" becomes "1.2,3" and fails.
    if (!IsBlank(ch) && ch != '-' && (ch < '0' || ch > '9')) {
      ch = '.';
      break;
    }
  }
  double value = 0.0;
  const char* end = normalised.data() + normalised.size();
  // from_chars rejects a leading '+' and any blank left inside, such as "1 2".
  const auto result = std::from_chars(normalised.data(), end, value, std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

std::string WriteRealNumber(double value) {
  // A non-finite value has no form the services understand; send a harmless 0.
  if (!std::isfinite(value) || std::fabs(value) < kSmallestWritten) return "0";
  const Decimal decimal = ToDecimal(std::fabs(value));
  // Uses the exponent after rounding. So 999999999999999.9 rounds to exponent 15 and is written as
  // "1E15".
  const bool fixed = decimal.exponent < kSignificantDigits;
  std::string text = value < 0 ? "-" : "";
  return text.append(fixed ? FixedForm(decimal) : ExponentForm(decimal));
}

}  // namespace brisknot::protocol
