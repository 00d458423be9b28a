/*
 * Builds and reads fixed-length relay records. The payload is cut or '#'-padded to one less than
 * the record length, and the seat digit follows.
 */
#include "wire/protocol/relay_record.h"

namespace brisknot::protocol::relay {
namespace {

std::string FrameTo(std::string_view payload, std::size_t length, int seat) {
  // For example, "htake2" framed to 50 bytes becomes 6 bytes, then 43 '#', then the seat digit.
  std::string record(payload.substr(0, length - 1));
  record.resize(length - 1, '#');
  record += static_cast<char>('0' + seat);
  return record;
}

}  // namespace

std::string_view Record::Payload() const {
  // The seat digit is dropped before the search, so a 49-byte payload with no '#' comes back
  // whole.
  const std::string_view body = std::string_view(bytes).substr(0, bytes.size() - 1);
  return body.substr(0, body.find('#'));
}

std::string Frame(std::string_view payload, int seat) { return FrameTo(payload, kRecordBytes, seat); }
std::string FrameLeave(int seat) { return FrameTo(kLeave, kLeaveBytes, seat); }

}  // namespace brisknot::protocol::relay
