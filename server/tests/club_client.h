#pragma once

#include <optional>
#include <string>

#include "wire/protocol/reply_reader.h"
#include "wire/protocol/request_body.h"

// A client of the club from the game's side: it builds bodies and reads
// replies with the protocol's client half, which the server never uses.
namespace brisknot::server::testing {

using protocol::DirectBody;
using protocol::EncodedDirectBody;
using protocol::Fields;
using protocol::HasMarker;
using protocol::ListBody;
using protocol::ReadList;
using protocol::ReadNumber;
using protocol::ReadRecord;

class ClubClient {
 public:
  explicit ClubClient(int port) : port_(port) {}
  // The reply text, or nothing when the exchange failed or was not 200.
  std::optional<std::string> Post(const std::string& path, const std::string& body) const;
  std::optional<std::string> Get(const std::string& path) const;

 private:
  int port_;
};

}  // namespace brisknot::server::testing
