#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brisknot::platform {

// Writes `bytes` to `path` through a temporary file in the same folder, flushed
// to disk and then renamed over the target: after a crash the old file or the
// new one is there, never half of one. Returns false when anything failed; the
// old file is then left as it was and no temporary file stays behind.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The whole file as raw bytes, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace brisknot::platform
