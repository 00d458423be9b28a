#pragma once

#include <memory>

#include "server/config/server_config.h"
#include "server/radio/radio_streams.h"

namespace brisknot::server::radio {

// Everything a new club needs for its music: the shipped tracks in its
// music folder, its own stations streaming, and the station list naming
// them in the downloads folder.
class ClubRadio {
 public:
  // The stations listen on the HTTP port + 1, or on any free port when that
  // is taken or the HTTP port itself was chosen by the system. Returns the
  // stations' port, or -1 when none could be opened (the club runs without).
  int Start(const ServerConfig& config, int http_port);
  void Stop();

 private:
  std::unique_ptr<RadioStreams> streams_;
};

}  // namespace brisknot::server::radio
