#pragma once

#include <string>
#include <string_view>

// The tournament relay's framing: 50-byte records of payload, "#" padding and
// the sender's seat digit; "disA" framed to 20 bytes; the 313-byte deal.
namespace brisknot::protocol::relay {

inline constexpr std::size_t kRecordBytes = 50;
inline constexpr std::size_t kLeaveBytes = 20;
inline constexpr std::size_t kDealBytes = 313;
inline constexpr std::string_view kLeave = "disA";

struct Record {
  std::string bytes;  // the whole framed record

  bool IsLeave() const { return bytes.size() == kLeaveBytes; }
  char SeatDigit() const { return bytes.back(); }
  // The payload up to the first "#" of its padding.
  std::string_view Payload() const;
};

// Payload (at most 49 bytes; more is cut) framed for `seat`.
std::string Frame(std::string_view payload, int seat);
// "disA" framed to 20 bytes for `seat`.
std::string FrameLeave(int seat);

}  // namespace brisknot::protocol::relay
