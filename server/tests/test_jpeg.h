#pragma once

#include <string>

namespace brisknot::server::testing {

// A real JPEG picture of the given size, as a photo upload would carry;
// `blue` tells one picture from another.
std::string MakeJpeg(int width, int height, int blue = 128);

}  // namespace brisknot::server::testing
