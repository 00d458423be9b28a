#pragma once

#include <string>
#include <string_view>

// The percent-encoding of request bodies, over bytes.
namespace brisknot::protocol {

// Every byte but letters, digits and "-._" as "%" and two upper-case hex
// digits.
std::string PercentEncode(std::string_view bytes);

// A "%" not followed by two hex digits stands for itself, so an old client's
// raw text reads as it was typed.
std::string PercentDecode(std::string_view text);

}  // namespace brisknot::protocol
