#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace brisknot::server {

// A regular file opened for a reply, read at any offset without moving a
// shared position, so it is sent in pieces from disk rather than held whole.
// Replacing the file on disk meanwhile does not change what is sent.
class ServedFile {
 public:
  // Nothing for a missing file or anything but a regular file (a folder or
  // a pipe is refused without waiting on it).
  static std::shared_ptr<const ServedFile> Open(const std::filesystem::path& path);

  explicit ServedFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  ~ServedFile();
  ServedFile(const ServedFile&) = delete;
  ServedFile& operator=(const ServedFile&) = delete;

  std::uint64_t size() const { return size_; }
  // Fills `into` from `offset` on; the bytes read, fewer only at the end of
  // the file or on an error.
  std::size_t ReadAt(std::uint64_t offset, std::span<char> into) const;

 private:
  int fd_;
  std::uint64_t size_;
};

}  // namespace brisknot::server
