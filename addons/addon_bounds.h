#pragma once

#include <chrono>
#include <cstdint>

#include "online/club/transfer_bounds.h"
#include "addons/addon_files.h"

// How much each add-on's download may bring and how long it may take.
namespace brisknot::addons {

struct FetchLimits {
  std::chrono::milliseconds connect{10000};
  // A transfer that moves no byte for this long has stalled.
  std::chrono::milliseconds stall{15000};
  // The whole download, however steadily it moves: the largest library on a
  // slow line.
  std::chrono::milliseconds total{600000};
};

// The club's station list, fetched at start: it is small, so a club that
// cannot send it in seconds is not waited for.
inline constexpr FetchLimits kStationListLimits{std::chrono::milliseconds(3000), std::chrono::milliseconds(3000),
                                                std::chrono::milliseconds(20000)};

// The largest each add-on may be: a reply that announces or brings more is
// not the add-on.
std::int64_t AddonMaxBytes(Addon addon);

club::TransferBounds AddonBounds(Addon addon, const FetchLimits& limits);

}  // namespace brisknot::addons
