#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include <QByteArray>

namespace brisknot::addons {

struct FetchLimits {
  std::chrono::milliseconds connect{10000};
  // A transfer that moves no byte for this long has stalled.
  std::chrono::milliseconds stall{15000};
};

struct FetchResult {
  bool ok = false;
  std::string message;  // why it failed; empty on success
};

// Bytes received so far and the announced size (0 when unknown).
using FetchProgress = std::function<void(std::int64_t received, std::int64_t total)>;

// Fetches `url` into `target`. The body is written to a temporary file beside
// the target and renamed over it only after an HTTP 200 with a non-empty body
// that `accept` takes; anything else leaves no file behind. Blocks until the
// transfer ends.
FetchResult FetchToFile(const std::string& url, const std::filesystem::path& target, const FetchLimits& limits,
                        const std::function<bool(const QByteArray&)>& accept, const FetchProgress& progress);

}  // namespace brisknot::addons
