#pragma once

#include <string_view>

namespace brisknot::settings {

// A country as the world top ten stores it: the continent digit, "-" and a
// three-digit country number that exists on that continent, as "1-001".
bool IsValidCountryCode(std::string_view code);

}  // namespace brisknot::settings
