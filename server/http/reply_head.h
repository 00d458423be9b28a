#pragma once

#include <string>

#include "server/http/http_exchange.h"

namespace brisknot::server {

// The status line and headers of a reply, in the order and spelling the
// club's clients have always been sent: headers sorted by name.
// `keep_alive` is the Keep-Alive value, used when the connection stays open.
std::string ReplyHead(const HttpReply& reply, bool head_request, bool close, const std::string& keep_alive);

}  // namespace brisknot::server
