#pragma once

#include <string_view>

#include "server/http/http_exchange.h"

namespace brisknot::server {

// Narrows a whole 200 reply, its text or its file, to the one range of a
// "bytes=first-last", "bytes=first-" or "bytes=-suffix" Range header (206),
// or 416 when the header asks for nothing the body has. Other replies pass
// unchanged.
void ApplyRange(HttpReply& reply, std::string_view range);

}  // namespace brisknot::server
