#pragma once

#include <string_view>

namespace brisknot::server {

// Whether the bytes decode as a whole JPEG picture.
bool DecodesAsJpeg(std::string_view bytes);

}  // namespace brisknot::server
