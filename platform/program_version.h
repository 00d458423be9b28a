#pragma once

// The program's version, set once in the build (the project's version); the
// About window, the intro and the club's chat all show this one.

#include <string_view>

namespace brisknot::platform {

std::string_view ProgramVersion();

}  // namespace brisknot::platform
