#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace brisknot::platform {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The replacement keeps the permissions of the file it replaces; a new file
// gets the usual ones for this user (the temporary file starts private).
mode_t ModeFor(const std::filesystem::path& path) {
  struct stat existing;
  if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The rename itself lives in the folder's entries: flushed too, it survives a
// power cut.
void SyncFolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string ProblemOf(int error) { return std::string("cannot be read: ") + std::strerror(error); }

std::string KindProblem(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
  if (S_ISFIFO(mode) || S_ISSOCK(mode)) return "is a pipe or socket, not a file";
  return "is not a regular file";
}

// Reads at most `max_bytes` + 1 bytes, so that a file that grows while we
// read still ends at the bound.
FileRead ReadOpenFile(int fd, std::uintmax_t max_bytes) {
  struct stat status;
  if (::fstat(fd, &status) != 0) return {std::nullopt, ProblemOf(errno)};
  if (!S_ISREG(status.st_mode)) return {std::nullopt, KindProblem(status.st_mode)};
  const std::string too_large = "is larger than " + std::to_string(max_bytes) + " bytes";
  if (static_cast<std::uintmax_t>(status.st_size) > max_bytes) return {std::nullopt, too_large};
  std::string bytes;
  char block[65536];
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0) {
      if (errno == EINTR) continue;
      return {std::nullopt, ProblemOf(errno)};
    }
    if (got == 0) return {std::move(bytes), {}};
    bytes.append(block, static_cast<std::size_t>(got));
    if (bytes.size() > max_bytes) return {std::nullopt, too_large};
  }
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  std::string temp = path.string() + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  const bool written = ::fchmod(fd, ModeFor(path)) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (written && closed && ::rename(temp.c_str(), path.c_str()) == 0) {
    SyncFolderOf(path);  // the new file is in place either way
    return true;
  }
  ::unlink(temp.c_str());
  return false;
}

FileRead ReadRegularFile(const std::filesystem::path& path, std::uintmax_t max_bytes) {
  // Non-blocking, so that opening a pipe with no writer does not wait.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return {std::nullopt, ProblemOf(errno)};
  FileRead read = ReadOpenFile(fd, max_bytes);
  ::close(fd);
  return read;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t max_bytes) {
  return ReadRegularFile(path, max_bytes).bytes;
}

}  // namespace brisknot::platform
