#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "online/club/club_link.h"
#include "online/club/records.h"
#include "online/club/tests/club_server_process.h"
#include "online/club/tests/sample_member.h"

namespace brisknot::club::testing {

// The addresses of a club server on loopback at `port`.
ClubAddresses LoopbackClub(int port);

// A reply as a web server sends it: status 200 and `body`.
std::string HttpReply(const std::string& body);

// One real club server for a whole suite; each test uses its own nicks.
class ClubServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite() { server_.reset(); }

  std::unique_ptr<ClubLink> Link() const;
  // The sample member named `nick`, to Join.
  static TQelUser Member(const std::string& nick, const std::string& password) { return SampleMember(nick, password); }
  void Join(const TQelUser& user) const;

  static std::unique_ptr<ClubServerProcess> server_;
};

}  // namespace brisknot::club::testing
