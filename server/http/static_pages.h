#pragma once

#include <string>

#include "server/config/server_config.h"
#include "server/http/http_router.h"

namespace brisknot::server {

// The remote configuration page: the enciphered service addresses and the
// pause keys.
std::string ConfigPageText(const ServerConfig& config, int http_port);
// The news page with its "QelNews" marker and five-digit number.
std::string NewsPageText(const ServerConfig& config);
// "Artist~Title.mp3" lines for the music files whose names are safe to serve.
std::string PlaylistText(const ServerConfig& config);

// GET routes: pages, address lookup, photos, downloads and music.
void AddStaticRoutes(HttpRouter& router, const ServerConfig& config, int http_port);

}  // namespace brisknot::server
