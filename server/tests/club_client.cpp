#include "club_client.h"

#include <httplib.h>

namespace brisknot::server::testing {
namespace {

std::string PercentEncode(const std::string& bytes) {
  static const char* kHex = "0123456789ABCDEF";
  std::string text;
  for (unsigned char c : bytes) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_') {
      text += static_cast<char>(c);
    } else {
      text += '%';
      text += kHex[c >> 4];
      text += kHex[c & 15];
    }
  }
  return text;
}

std::string Join(const Fields& fields, const std::string& separator, bool encode) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += separator;
    body += name + "=" + (encode ? PercentEncode(value) : value);
  }
  return body;
}

std::vector<std::string> SplitAtSpaces(const std::string& record) {
  std::vector<std::string> tokens;
  const std::string wrapped = " " + record + " ";
  std::size_t start = 0;
  for (std::size_t i = 0; i < wrapped.size(); ++i) {
    if (wrapped[i] == ' ') {
      tokens.push_back(wrapped.substr(start, i - start));
      start = i + 1;
    }
  }
  tokens.erase(tokens.begin());  // token 0, the empty text before the first space
  return tokens;
}

// The record from position `open` (a "$"): up to `close` or the reply's
// last character (exclusive).
std::string RecordFrom(const std::string& reply, std::size_t open, char close) {
  const std::size_t end = reply.find(close, open + 1);
  return reply.substr(open + 1, (end == std::string::npos ? reply.size() - 1 : end) - open - 1);
}

}  // namespace

std::string DirectBody(const Fields& fields) { return Join(fields, "&", false); }
std::string EncodedDirectBody(const Fields& fields) { return Join(fields, "&", true); }
std::string ListBody(const Fields& fields) { return Join(fields, "&&", true); }

bool HasMarker(const std::string& reply, const std::string& marker) {
  for (std::size_t i = 0; i + 1 < reply.size(); ++i) {
    if (reply.compare(i, 2, marker) == 0) return true;
  }
  return false;
}

std::optional<long long> ReadNumber(const std::string& reply) {
  if (reply.size() < 2) return std::nullopt;
  std::size_t dollar = reply.rfind('$', reply.size() - 2);
  if (dollar == std::string::npos) return std::nullopt;
  std::string digits;
  for (std::size_t i = dollar + 1; i < reply.size() && std::isdigit(static_cast<unsigned char>(reply[i])); ++i) {
    digits += reply[i];
  }
  if (dollar + 1 + digits.size() == reply.size()) digits.pop_back();
  if (digits.empty()) return std::nullopt;
  return std::stoll(digits);
}

std::vector<std::string> ReadRecord(const std::string& reply) {
  const std::size_t open = reply.find('$');
  if (open == std::string::npos || open + 1 == reply.size()) return {};
  return SplitAtSpaces(RecordFrom(reply, open, '$'));
}

std::vector<std::vector<std::string>> ReadList(const std::string& reply) {
  std::vector<std::vector<std::string>> records;
  std::size_t open = reply.find('$');
  while (open != std::string::npos && open + 1 < reply.size() && records.size() < 10) {
    records.push_back(SplitAtSpaces(RecordFrom(reply, open, '*')));
    open = reply.find('$', open + 1);
  }
  return records;
}

std::optional<std::string> ClubClient::Post(const std::string& path, const std::string& body) const {
  httplib::Client client("127.0.0.1", port_);
  client.set_read_timeout(3, 0);
  client.set_default_headers({{"User-Agent", "ZevuVuzuZurev"}, {"Accept", "text/html, */*"}});
  const auto result = client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
  if (!result || result->status != 200) return std::nullopt;
  return result->body;
}

std::optional<std::string> ClubClient::Get(const std::string& path) const {
  httplib::Client client("127.0.0.1", port_);
  client.set_read_timeout(3, 0);
  const auto result = client.Get(path.c_str());
  if (!result || result->status != 200) return std::nullopt;
  return result->body;
}

}  // namespace brisknot::server::testing
