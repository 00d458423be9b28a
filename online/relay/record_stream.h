#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisknot::relay {

// Cuts the relay's byte stream into records however the bytes arrive: a
// record split over reads, several records in one read. A record starting
// with "b" is a deal (313 bytes), every other one 50 bytes.
class RecordStream {
 public:
  void Feed(std::string_view bytes) { buffer_.append(bytes); }
  // The next whole record, or nothing until more bytes arrive.
  std::optional<std::string> Take();
  void Clear() { buffer_.clear(); }

 private:
  std::string buffer_;
};

}  // namespace brisknot::relay
