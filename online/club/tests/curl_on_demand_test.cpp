#include <gtest/gtest.h>

#include <string>

#include "addons/tests/misbehaving_peer.h"
#include "online/club/club_link.h"
#include "online/club/curl_library.h"
#include "online/club/tests/club_fixture.h"
#include "platform/shared_library.h"
#include "platform/testing/mapped_files.h"

// libcurl is opened by the first transfer that goes out, not at start: a run
// whose club is out of reach never maps it. The tests run in this order, each
// in a process of its own under ctest.
namespace brisknot::club::testing {
namespace {

using addons::testing::ClosedPort;
using addons::testing::MisbehavingPeer;

using platform::testing::Mapped;

TEST(CurlOnDemandTest, ClubOutOfReachLeavesLibcurlUnmapped) {
  ASSERT_FALSE(Mapped("libcurl")) << "libcurl is mapped at start";
  ClubLink link(LoopbackClub(ClosedPort()));
  const Exchange service = link.Post(link.addresses().account, "nick=Ann");
  const Exchange page = link.Get(link.addresses().news_page);
  EXPECT_FALSE(service.ok);
  EXPECT_FALSE(page.ok);
  EXPECT_NE(service.problem.find("cannot connect"), std::string::npos) << service.problem;
  EXPECT_FALSE(Mapped("libcurl"));
  EXPECT_FALSE(CurlLibrary().IsOpen());
}

TEST(CurlOnDemandTest, AnsweringClubOpensLibcurlAndGetsItsReply) {
  MisbehavingPeer club(HttpReply("news of the day"));
  ClubLink link(LoopbackClub(club.port()));
  const Exchange page = link.Get(link.addresses().news_page);
  ASSERT_TRUE(page.ok) << page.problem;
  EXPECT_EQ(page.body, "news of the day");
  EXPECT_TRUE(Mapped("libcurl"));
}

TEST(CurlOnDemandTest, MissingLibraryFailsWithItsNameAndPackage) {
  platform::SharedLibrary missing("libbrisknot-absent.so.9", "brisknot-absent");
  EXPECT_EQ(missing.Find<int()>("absent_function"), nullptr);
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_NE(missing.Problem().find("libbrisknot-absent.so.9 cannot be loaded"), std::string::npos);
  EXPECT_NE(missing.Problem().find("brisknot-absent package"), std::string::npos);
}

}  // namespace
}  // namespace brisknot::club::testing
