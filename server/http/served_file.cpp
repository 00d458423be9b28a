/*
 * Holds a read-only descriptor of a regular file, sized once at opening and shared through
 * shared_ptr, so the descriptor is closed when the last holder lets go.
 */
#include "server/http/served_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace brisknot::server {

std::shared_ptr<const ServedFile> ServedFile::Open(const std::filesystem::path& path) {
  // O_NONBLOCK keeps open from waiting on a pipe with no writer, and fstat then refuses it as not
  // a regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_shared<const ServedFile>(fd, static_cast<std::uint64_t>(status.st_size));
}

ServedFile::~ServedFile() { ::close(fd_); }

std::size_t ServedFile::ReadAt(std::uint64_t offset, std::span<char> into) const {
  std::size_t done = 0;
  while (done < into.size()) {
    // pread reads at an absolute offset, so several replies reading one ServedFile at once do not
    // disturb each other.
    const ssize_t got = ::pread(fd_, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
    // A read cut short by a signal is retried; 0 (end of file) or any other error stops the loop
    // with the count read so far.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

}  // namespace brisknot::server
