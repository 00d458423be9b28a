#pragma once

#include <chrono>
#include <cstdint>

// How much one transfer with a club may bring and how long it may take. Each
// kind of reply has bounds that fit it, so no reply, however long or slow,
// can exhaust memory or keep the player waiting.
namespace brisknot::club {

using Milliseconds = std::chrono::milliseconds;

inline constexpr Milliseconds kConnectLimit{3000};
// No byte for this long ends the transfer.
inline constexpr Milliseconds kSilenceLimit{3000};
inline constexpr Milliseconds kExchangeLimit{6000};

struct TransferBounds {
  std::int64_t max_bytes;               // of the reply's body, announced or not
  Milliseconds total = kExchangeLimit;  // the whole transfer, connecting included
  Milliseconds connect = kConnectLimit;
  Milliseconds silence = kSilenceLimit;
};

inline constexpr std::int64_t kKiB = 1024;
inline constexpr std::int64_t kMiB = 1024 * kKiB;

// A service's reply; the longest, the chat's last thousand messages, stays
// far below.
inline constexpr TransferBounds kServiceReplyBounds{1 * kMiB};
// A plain page: the configuration, the news, the playlist, one's own address.
inline constexpr TransferBounds kPageBounds{1 * kMiB};
// A member's photo, either way; the club keeps none larger.
inline constexpr TransferBounds kPhotoBounds{1 * kMiB, Milliseconds(20000)};

}  // namespace brisknot::club
