#include "media/midi/audio_output_places.h"

#include <unistd.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <system_error>

namespace brisknot::midi {

AudioPlaces SystemAudioPlaces() {
  AudioPlaces places;
  const char* server = std::getenv("PULSE_SERVER");
  places.serverNamed = server && *server;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::filesystem::path folder =
      runtime && *runtime ? std::filesystem::path(runtime) : std::filesystem::path("/run/user/" + std::to_string(getuid()));
  places.serverSockets = {folder / "pulse" / "native", folder / "pipewire-0", "/var/run/pulse/native"};
  places.alsaDevices = "/dev/snd";
  return places;
}

bool MayHaveAudioOutput(const AudioPlaces& places) {
  if (places.serverNamed) return true;
  std::error_code error;
  for (const std::filesystem::path& socket : places.serverSockets) {
    if (std::filesystem::exists(socket, error)) return true;
  }
  // A playback device is pcmC<card>D<device>p.
  static const std::regex playback("pcmC[0-9]+D[0-9]+p");
  for (std::filesystem::directory_iterator device(places.alsaDevices, error), end; !error && device != end;
       device.increment(error)) {
    if (std::regex_match(device->path().filename().string(), playback)) return true;
  }
  return false;
}

}  // namespace brisknot::midi
