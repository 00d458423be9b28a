#include <gtest/gtest.h>

#include <functional>

#include "online/club/tests/club_fixture.h"
#include "addons/tests/hostile_club.h"
#include "addons/tests/peak_memory.h"

// A club that answers without end, or announces more than a reply of its
// kind can be: the transfer ends at its cap or its deadline with a clear
// failure, keeps nothing, and the game's peak memory stays near the cap.
namespace brisknot::club::testing {
namespace {

using addons::testing::HostileClub;
using addons::testing::PeakMemoryBytes;

constexpr std::uint64_t kMemoryAllowance = 16 * kMiB;

struct Flood {
  const char* name;
  HostileClub::Reply reply;
  std::function<Exchange(ClubLink&)> transfer;
  std::int64_t cap;
};

TEST(BoundedReplyTest, EndlessAndOversizedRepliesStopAtTheirCap) {
  const auto service = [](ClubLink& link) { return link.Post(link.addresses().account, "nick=Ann"); };
  const auto page = [](ClubLink& link) { return link.Get(link.addresses().news_page); };
  const auto photo = [](ClubLink& link) { return link.Get(link.addresses().photos + "Ann.jpg", kPhotoBounds); };
  const Flood floods[] = {
      {"service reply, chunked", HostileClub::Reply::kChunked, service, kServiceReplyBounds.max_bytes},
      {"service reply, 16 GiB announced", HostileClub::Reply::kDeclared, service, kServiceReplyBounds.max_bytes},
      {"page, chunked", HostileClub::Reply::kChunked, page, kPageBounds.max_bytes},
      {"photo, 16 GiB announced", HostileClub::Reply::kDeclared, photo, kPhotoBounds.max_bytes},
  };
  for (const Flood& flood : floods) {
    HostileClub club(flood.reply);
    ClubLink link(LoopbackClub(club.port()));
    const std::uint64_t peak_before = PeakMemoryBytes();

    const Exchange exchange = flood.transfer(link);

    EXPECT_FALSE(exchange.ok) << flood.name;
    EXPECT_TRUE(exchange.body.empty()) << flood.name;
    EXPECT_EQ(exchange.problem, "the reply is larger than " + std::to_string(flood.cap) + " bytes") << flood.name;
    EXPECT_LT(PeakMemoryBytes() - peak_before, kMemoryAllowance) << flood.name;
  }
}

TEST(BoundedReplyTest, AReplyThatNeverEndsIsGivenUpAtItsDeadline) {
  HostileClub club(HostileClub::Reply::kTrickle);
  const Exchange page = Get(club.base() + "/news.html", TransferBounds{kPageBounds.max_bytes, Milliseconds(1000)});
  EXPECT_FALSE(page.ok);
  EXPECT_TRUE(page.body.empty());
  EXPECT_EQ(page.problem, "no whole reply within 1 s");
  EXPECT_GT(club.sent(), 0u) << "the club was answering, only never finishing";
}

}  // namespace
}  // namespace brisknot::club::testing
