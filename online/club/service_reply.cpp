#include "online/club/service_reply.h"

#include "wire/protocol/reply_reader.h"

namespace brisknot::club {

std::optional<std::string> Answer(const Exchange& exchange) {
  return exchange.ok ? std::optional<std::string>(exchange.body) : std::nullopt;
}

bool IsMarker(std::string_view answer, std::string_view marker) {
  return !protocol::RecordText(answer) && protocol::HasMarker(answer, marker);
}

bool MarkerAnswer(const Exchange& exchange, std::string_view marker) {
  return exchange.ok && IsMarker(exchange.body, marker);
}

std::optional<long long> NumberAnswer(const Exchange& exchange) {
  return exchange.ok ? protocol::ReadNumber(exchange.body) : std::nullopt;
}

}  // namespace brisknot::club
