#pragma once

#include <string>
#include <string_view>

// The game takes "no", "ok" or "is" anywhere in some replies as the
// server's verdict, even inside a word ("Unknown", "Hannover"). Stored text
// in those replies therefore has the marker's vowel swapped for its Cyrillic
// look-alike (Windows-1251 "о" 0xEE, "і" 0xB3); when such text comes back
// in a request, the swap is undone.
namespace brisknot::server {

std::string WithoutMarkers(std::string_view text);
std::string WithMarkerLettersRestored(std::string_view text);

}  // namespace brisknot::server
