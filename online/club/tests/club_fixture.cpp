#include "online/club/tests/club_fixture.h"

#include "online/club/account_requests.h"

namespace brisknot::club::testing {

std::unique_ptr<ClubServerProcess> ClubServerTest::server_;

ClubAddresses LoopbackClub(int port) { return *AddressesOf("http://127.0.0.1:" + std::to_string(port)); }

std::string HttpReply(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

void ClubServerTest::SetUpTestSuite() {
  server_ = std::make_unique<ClubServerProcess>();
  ASSERT_TRUE(server_->Start());
}

std::unique_ptr<ClubLink> ClubServerTest::Link() const {
  return std::make_unique<ClubLink>(LoopbackClub(server_->http_port()));
}

void ClubServerTest::Join(const TQelUser& user) const {
  ASSERT_EQ(CreateAccount(*Link(), user), Created::kCreated) << user.Nick;
}

}  // namespace brisknot::club::testing
