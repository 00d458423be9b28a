#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace brisknot::server::radio {

// The club's own radio: each station of ClubStations() as an endless MP3
// stream over HTTP, paced at the tracks' bit rate like a live broadcast,
// with the ICY headers internet-radio players expect. One thread a
// listener; a listener that stops reading holds only its own thread.
class RadioStreams {
 public:
  // Reads the tracks from `music_dir` afresh at each pass of a playlist, so
  // tracks added while the server runs are played.
  explicit RadioStreams(std::filesystem::path music_dir);
  ~RadioStreams();
  RadioStreams(const RadioStreams&) = delete;
  RadioStreams& operator=(const RadioStreams&) = delete;

  // Listens on `port` (0: any free port); returns the port or -1.
  int Bind(const std::string& address, int port);
  // Accepts listeners on a thread of its own until Stop().
  void Start();
  void Stop();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace brisknot::server::radio
