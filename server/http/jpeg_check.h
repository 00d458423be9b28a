#pragma once

#include <string_view>

namespace brisknot::server {

// Whether the bytes decode as a whole JPEG picture of exactly `width` x
// `height` pixels. The size is read from the header first, so a picture of
// any other size is never decoded.
bool IsWholeJpeg(std::string_view bytes, unsigned width, unsigned height);

}  // namespace brisknot::server
