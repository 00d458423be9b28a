#pragma once

#include <string>
#include <string_view>

namespace brisknot::server {

// The path of a request target: the query cut off, "%XX" escapes decoded.
std::string UrlPath(std::string_view target);

}  // namespace brisknot::server
