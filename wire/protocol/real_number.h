#pragma once

#include <optional>
#include <string>
#include <string_view>

// Real numbers as the game services and the club files exchange them.
namespace brisknot::protocol {

// The first character other than a blank, "-" or a digit is the decimal mark,
// whatever it is, so "12.75" and "12,75" both read as 12.75. An empty (or
// all-blank) text reads as 0; anything else unreadable gives nothing.
std::optional<double> ReadRealNumber(std::string_view text);

// Shortest general form of up to 15 significant digits with "." as the
// decimal point; magnitudes below 0.00001 are written as "0", magnitudes of
// 1E15 and more in exponent form ("1.5E20"); infinities and NaN as "0".
std::string WriteRealNumber(double value);

}  // namespace brisknot::protocol
