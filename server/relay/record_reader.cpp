#include "server/relay/record_reader.h"

namespace brisknot::server::relay {

std::optional<RecordReader::Next> RecordReader::Take() {
  // "disA" is the one short record; until four bytes are in, a "d..." could
  // still be it.
  const std::size_t known = std::min(buffer_.size(), kLeave.size());
  if (known < kLeave.size() && std::string_view(buffer_).substr(0, known) == kLeave.substr(0, known)) {
    return std::nullopt;
  }
  const std::size_t length = buffer_.starts_with(kLeave) ? kLeaveBytes : kRecordBytes;
  if (buffer_.size() < length) return std::nullopt;
  Next next{Record{buffer_.substr(0, length)}, false};
  buffer_.erase(0, length);
  const char seat = next.record.SeatDigit();
  next.well_formed = seat == '1' || seat == '2';
  return next;
}

}  // namespace brisknot::server::relay
