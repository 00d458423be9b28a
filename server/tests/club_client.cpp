#include "club_client.h"

#include <httplib.h>

namespace brisknot::server::testing {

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
