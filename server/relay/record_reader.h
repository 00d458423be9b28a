#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/relay/relay_records.h"

namespace brisknot::server::relay {

// Cuts a player's byte stream into records, however the bytes arrive: a
// record split over reads, several in one read. A record whose last byte is
// not a seat digit is malformed; the caller decides what to do about it.
class RecordReader {
 public:
  void Feed(std::string_view bytes) { buffer_.append(bytes); }

  struct Next {
    Record record;
    bool well_formed;
  };
  // The next complete record, or nothing until more bytes arrive.
  std::optional<Next> Take();

  std::size_t Buffered() const { return buffer_.size(); }

 private:
  std::string buffer_;
};

}  // namespace brisknot::server::relay
