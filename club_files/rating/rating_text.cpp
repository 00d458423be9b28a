#include "club_files/rating/rating_text.h"

#include <charconv>
#include <cmath>

namespace brisknot::club_files {
namespace {

// The digits of a whole, non-negative double, however large.
std::string WholeDigits(double whole) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string RatingText(double rating, std::size_t width) {
  const double hundredths = std::isfinite(rating) ? std::nearbyint(rating * 100.0) : 0.0;
  std::string text = "0,00";
  if (hundredths != 0.0) {
    text = WholeDigits(std::fabs(hundredths));
    if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
    text.insert(text.size() - 2, 1, ',');
    if (hundredths < 0) text.insert(0, 1, '-');
  }
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace brisknot::club_files
