#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brisknot::platform {

// Writes `bytes` to `path` through a temporary file in the same folder, flushed
// to disk and then renamed over the target, and the folder flushed after the
// rename: after a crash the old file or the new one is there, never half of one. Returns false when anything failed; the
// old file is then left as it was and no temporary file stays behind.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// No file we read comes near this; what is larger is not one of ours.
inline constexpr std::uintmax_t kMaxReadBytes = 256u << 20;

// The bytes of a regular file, or why there are none: a folder, a device, a
// pipe, a file that cannot be opened or one larger than the bound are all
// refused without blocking.
struct FileRead {
  std::optional<std::string> bytes;
  std::string problem;  // e.g. "is a folder, not a file"
};
FileRead ReadRegularFile(const std::filesystem::path& path, std::uintmax_t max_bytes = kMaxReadBytes);

// The whole file as raw bytes, or nothing when ReadRegularFile refuses it.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::uintmax_t max_bytes = kMaxReadBytes);

}  // namespace brisknot::platform
