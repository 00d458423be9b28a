#include "server/radio/club_radio.h"

#include "server/radio/club_music.h"
#include "server/radio/club_stations.h"

namespace brisknot::server::radio {

int ClubRadio::Start(const ServerConfig& config, int http_port) {
  FillEmptyMusicDir(ShippedMusicDir(), config.MusicDir());
  streams_ = std::make_unique<RadioStreams>(config.MusicDir());
  int port = config.http_port != 0 ? streams_->Bind(config.HttpBindAddress(), http_port + 1) : -1;
  if (port < 0) port = streams_->Bind(config.HttpBindAddress(), 0);
  if (port < 0) return -1;
  streams_->Start();
  const int public_port = config.public_http_port ? config.public_http_port + 1 : port;
  PublishStationList(config.DownloadDir(), StationListText(config.public_host, public_port));
  return port;
}

void ClubRadio::Stop() {
  if (streams_) streams_->Stop();
}

}  // namespace brisknot::server::radio
