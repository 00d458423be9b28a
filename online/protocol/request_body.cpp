#include "online/protocol/request_body.h"

#include "online/protocol/percent_encoding.h"

namespace brisknot::protocol {
namespace {

std::string Join(const Fields& fields, std::string_view separator, bool encode) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += separator;
    body += name;
    body += '=';
    body += encode ? PercentEncode(value) : value;
  }
  return body;
}

}  // namespace

std::string DirectBody(const Fields& fields) { return Join(fields, "&", false); }
std::string EncodedDirectBody(const Fields& fields) { return Join(fields, "&", true); }
std::string ListBody(const Fields& fields) { return Join(fields, "&&", true); }

}  // namespace brisknot::protocol
