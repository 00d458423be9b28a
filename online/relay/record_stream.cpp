#include "online/relay/record_stream.h"

#include "wire/protocol/relay_record.h"

namespace brisknot::relay {

std::optional<std::string> RecordStream::Take() {
  if (buffer_.empty()) return std::nullopt;
  namespace framing = protocol::relay;
  const std::size_t length = buffer_.front() == 'b' ? framing::kDealBytes : framing::kRecordBytes;
  if (buffer_.size() < length) return std::nullopt;
  std::string record = buffer_.substr(0, length);
  buffer_.erase(0, length);
  return record;
}

}  // namespace brisknot::relay
