#include "addons/addon_bounds.h"

namespace brisknot::addons {
namespace {

// Our largest library, QelCards06A, is about 32 MiB; twice that leaves room
// for richer art.
constexpr std::int64_t kMaxLibraryBytes = 64 * club::kMiB;
// Thousands of stations at a line each.
constexpr std::int64_t kMaxStationListBytes = 1 * club::kMiB;

}  // namespace

std::int64_t AddonMaxBytes(Addon addon) { return IsContainer(addon) ? kMaxLibraryBytes : kMaxStationListBytes; }

club::TransferBounds AddonBounds(Addon addon, const FetchLimits& limits) {
  return {AddonMaxBytes(addon), limits.total, limits.connect, limits.stall};
}

}  // namespace brisknot::addons
