#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include <QByteArray>

#include "online/club/transfer_bounds.h"

namespace brisknot::addons {

struct FetchRequest {
  std::string url;
  std::filesystem::path target;
  club::TransferBounds bounds;
  // Whether the whole body received is the file asked for.
  std::function<bool(const QByteArray&)> accept;
};

struct FetchResult {
  bool ok = false;
  std::string message;  // why it failed; empty on success
};

// Bytes received so far and the announced size (0 when unknown); false stops
// the fetch.
using FetchProgress = std::function<bool(std::int64_t received, std::int64_t total)>;

// Fetches the request's address into its target within its bounds. The body
// is written to a temporary file beside the target and renamed over it only
// after an HTTP 200 with a whole, non-empty body that `accept` takes; anything
// else (a reply over the cap or the deadline included) leaves no file behind.
// Blocks until the transfer ends.
FetchResult FetchToFile(const FetchRequest& request, const FetchProgress& progress = {});

}  // namespace brisknot::addons
