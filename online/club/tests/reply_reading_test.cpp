#include <functional>
#include <optional>

#include "online/club/account_requests.h"
#include "online/club/games_requests.h"
#include "online/club/rating_requests.h"
#include "online/club/tests/club_fixture.h"
#include "addons/tests/misbehaving_peer.h"

namespace brisknot::club::testing {
namespace {

using addons::testing::MisbehavingPeer;

// `request` asked of a peer that answers `reply`.
template <typename Result>
Result Asked(const std::string& reply, const std::function<Result(ClubLink&)>& request) {
  MisbehavingPeer peer(HttpReply(reply));
  ClubLink link(LoopbackClub(peer.port()));
  return request(link);
}

TEST(ReplyReadingTest, NumberReplies) {
  struct Case {
    std::string reply;
    std::optional<long long> place;
  };
  const Case cases[] = {{"place$12$", 12}, {"place$12", 1}, {"$", std::nullopt}, {"$7 and $9x", 9},
                        {"no", std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(Asked<std::optional<long long>>(c.reply, [](ClubLink& l) { return ReadRatingPlace(l, 1500); }),
              c.place)
        << c.reply;
  }
}

TEST(ReplyReadingTest, TwoRecordListFillsTwoEntries) {
  const TopTenRead read = Asked<TopTenRead>("$1 x 500 Ann Russia Moscow a b c d*$2 x 450 Bob Spain Madrid a b c d*",
                                            [](ClubLink& l) { return ReadTopTen(l, kGidResults); });
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.entries[0].Place, 1);
  EXPECT_EQ(read.entries[0].Score, 500);
  EXPECT_EQ(read.entries[0].Nick, "Ann");
  EXPECT_EQ(read.entries[1].Place, 2);
  EXPECT_EQ(read.entries[1].Score, 450);
  EXPECT_EQ(read.entries[1].City, "Madrid");
  for (std::size_t i = 2; i < read.entries.size(); ++i) EXPECT_EQ(read.entries[i].Nick, "#");
}

TEST(ReplyReadingTest, RatingWithCommaOrPoint) {
  for (const std::string rating : {"1520.5", "1520,5"}) {
    const RatingTop top = Asked<RatingTop>("$1 Ann Moscow Russia Belarus W " + rating + "*",
                                           [](ClubLink& l) { return ReadRatingTop(l); });
    ASSERT_TRUE(top.ok);
    EXPECT_EQ(top.entries[0].Country, "Belarus");
    EXPECT_EQ(top.entries[0].Sex, 'W');
    EXPECT_DOUBLE_EQ(top.entries[0].Rating, 1520.5) << rating;
  }
}

TEST(ReplyReadingTest, AccountRecordAndRefusals) {
  struct Case {
    std::string reply;
    bool ok;
  };
  const Case cases[] = {{"$Kiev Ukraine Ukraine M none 01.02.2020 x y z 1 2 3$", true},
                        {"$Kiev Unknown 1-000 M nobody@no.no 01.02.2020 x y z 1 2 3$", true},
                        {"no", false},
                        {"unknown", false},
                        {"$Kiev Ukraine Ukraine M none 01.02.2020 x y z 1x 2 3$", false}};
  for (const Case& c : cases) {
    const AccountRead read =
        Asked<AccountRead>(c.reply, [](ClubLink& l) { return ReadAccount(l, "Ann", "secret1"); });
    EXPECT_EQ(read.ok, c.ok) << c.reply;
  }
  const AccountRead read = Asked<AccountRead>("$Kiev Ukraine Ukraine M none 01.02.2020 x y z 1 2 3$",
                                              [](ClubLink& l) { return ReadAccount(l, "Ann", "secret1"); });
  EXPECT_EQ(read.user.City, "Kiev");
  EXPECT_EQ(read.user.EMail, "none");
  EXPECT_EQ(read.user.R03, "z");
  EXPECT_EQ(read.user.R06, 3);
}

TEST(ReplyReadingTest, TakenNickWinsOverOk) {
  EXPECT_EQ(Asked<Created>("ok is", [](ClubLink& l) { return CreateAccount(l, TQelUser{}); }), Created::kNickTaken);
}

}  // namespace
}  // namespace brisknot::club::testing
