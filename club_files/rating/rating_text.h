#pragma once

#include <cstddef>
#include <string>

namespace brisknot::club_files {

// A rating with two decimals and "," as the decimal mark ("2,74", "-0,05",
// "0,00"), padded on the left with blanks to at least `width` characters.
// Hundredths are rounded halves to even; a value that is not a number shows 0.
std::string RatingText(double rating, std::size_t width);

}  // namespace brisknot::club_files
