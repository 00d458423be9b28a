#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace brisknot::server::testing {

// The club's vsftpd (server/ftp/start-photo-ftp.sh) for `photo_dir` on a
// free loopback port, for as long as the object lives. It runs only as
// root.
class PhotoFtp {
 public:
  explicit PhotoFtp(const std::filesystem::path& photo_dir);
  ~PhotoFtp();
  PhotoFtp(const PhotoFtp&) = delete;
  PhotoFtp& operator=(const PhotoFtp&) = delete;

  // Whether it took connections within a few seconds of the start.
  bool started() const { return started_; }
  // The club's remote photo folder there, as the game's addresses hold it.
  std::string folder() const;

 private:
  int port_;
  pid_t pid_ = -1;
  bool started_ = false;
};

}  // namespace brisknot::server::testing
