#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A client of the club written from the game's side of the protocol: it
// builds bodies the way the game does and reads replies the way the game
// reads them. It shares nothing with the server's own parsing.
namespace brisknot::server::testing {

using Fields = std::vector<std::pair<std::string, std::string>>;

// name=value joined by "&", values as raw bytes (the game's original form).
std::string DirectBody(const Fields& fields);
// The same with every value percent-encoded over its bytes.
std::string EncodedDirectBody(const Fields& fields);
// The list form: UTF-8 percent-encoded, an empty element between fields.
std::string ListBody(const Fields& fields);

// A two-letter marker anywhere in the reply.
bool HasMarker(const std::string& reply, const std::string& marker);
// From the last "$" that is not the final character: its digits, without a
// final digit that ends the reply.
std::optional<long long> ReadNumber(const std::string& reply);
// Tokens 1..n of the first record ($...$).
std::vector<std::string> ReadRecord(const std::string& reply);
// Up to ten records ($...*), tokens 1..n of each.
std::vector<std::vector<std::string>> ReadList(const std::string& reply);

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
