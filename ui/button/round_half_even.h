#pragma once

// Exact rounding of numerator / denominator to the nearest integer, halves to
// the even neighbour. Integer arithmetic keeps halves exact where a double
// such as 0.7 * 5 would land just below them.

namespace brisknot::button {

constexpr int RoundHalfEven(long long numerator, long long denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  long long quotient = numerator / denominator;
  long long remainder = numerator % denominator;
  if (remainder < 0) {  // make the remainder non-negative: floor division
    remainder += denominator;
    --quotient;
  }
  const long long twice = 2 * remainder;
  if (twice > denominator || (twice == denominator && quotient % 2 != 0)) ++quotient;
  return static_cast<int>(quotient);
}

}  // namespace brisknot::button
