#pragma once

#include <string>

namespace brisknot::server::testing {

// A real JPEG picture of the given size, as a photo upload would carry.
std::string MakeJpeg(int width, int height);

}  // namespace brisknot::server::testing
