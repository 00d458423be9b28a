#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "online/club/exchange.h"

// The first reading of every service reply.
namespace brisknot::club {

// The reply's text, or nothing when the exchange failed.
std::optional<std::string> Answer(const Exchange& exchange);

// A marker counts only in a reply that carries no "$" record, so stored text
// such as "Unknown" never reads as one.
bool IsMarker(std::string_view answer, std::string_view marker);
bool MarkerAnswer(const Exchange& exchange, std::string_view marker);

// The number after the last "$"; nothing on failure or without one.
std::optional<long long> NumberAnswer(const Exchange& exchange);

}  // namespace brisknot::club
