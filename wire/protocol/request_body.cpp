/*
 * Builds request bodies by joining name=value pairs through one shared loop; the three public
 * builders differ only in the separator and in how each value is written: copied raw,
 * percent-encoded, or converted from Windows-1251 to UTF-8 and then percent-encoded.
 */
#include "wire/protocol/request_body.h"

#include "wire/protocol/percent_encoding.h"
#include "platform/codepage.h"

namespace brisknot::protocol {
namespace {

std::string Raw(std::string_view value) { return std::string(value); }
std::string Encoded(std::string_view value) { return PercentEncode(value); }
std::string EncodedUtf8(std::string_view value) { return PercentEncode(platform::Cp1251ToUtf8(value)); }

// Names are appended unencoded. The separator goes before every pair but the first, so no fields
// give an empty string.
std::string Join(const Fields& fields, std::string_view separator, std::string (*write)(std::string_view)) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += separator;
    body += name;
    body += '=';
    body += write(value);
  }
  return body;
}

}  // namespace

std::string DirectBody(const Fields& fields) { return Join(fields, "&", Raw); }
std::string EncodedDirectBody(const Fields& fields) { return Join(fields, "&", Encoded); }
std::string ListBody(const Fields& fields) { return Join(fields, "&&", EncodedUtf8); }

}  // namespace brisknot::protocol
