#include "online/rated_match/rated_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "online/club/account_requests.h"
#include "online/club/rating_requests.h"
#include "online/club/tests/club_fixture.h"
#include "online/rated_match/tests/reply_proxy.h"
#include "addons/tests/misbehaving_peer.h"

namespace brisknot::rated {
namespace {

using account::AccountState;
using club::testing::ClubServerTest;
using club::testing::LoopbackClub;
using testing::ReplyProxy;

// A member logged in through a proxy in front of the club, playing rated.
class RatedPlayTest : public ClubServerTest {
 protected:
  void Enter(const std::string& nick) {
    Join(Member(nick, "secret1"));
    proxy_ = std::make_unique<ReplyProxy>(server_->http_port());
    link_ = std::make_unique<club::ClubLink>(LoopbackClub(proxy_->port()));
    account_ = std::make_unique<account::Account>(*link_, family_);
    ASSERT_TRUE(account_->LogIn(nick, "secret1"));
    play_ = std::make_unique<RatedPlay>(*link_, *account_);
  }
  RatedVoice Voice() {
    return {[this] { ++wrongs_; }, [](int) {},
            [this](Question q) {
              questions_.push_back(q);
              return questions_.size() <= repeats_;
            }};
  }
  club::TQelGame OnClub() {
    const auto read = club::ReadGameRecord(*Link(), account_->user().Nick, "secret1");
    EXPECT_TRUE(read.ok);
    return read.game;
  }
  RatedEnding PlayMatch(int difference, int general) {
    account_->SetPlayingRated(true);
    EXPECT_TRUE(play_->Register(Voice()));
    play_->MarkRunning();
    return play_->End(difference, general, Voice());
  }

  const std::filesystem::path family_ = std::filesystem::temp_directory_path() / "rated_play_family";
  std::unique_ptr<ReplyProxy> proxy_;
  std::unique_ptr<club::ClubLink> link_;
  std::unique_ptr<account::Account> account_;
  std::unique_ptr<RatedPlay> play_;
  int wrongs_ = 0;
  std::vector<Question> questions_;
  std::size_t repeats_ = 0;  // questions answered Yes
};

TEST_F(RatedPlayTest, AMatchIsChargedThenSettledAndTheAccountFallsBack) {
  Enter("RayCharge");
  account_->SetPlayingRated(true);
  ASSERT_TRUE(play_->Register(Voice()));
  EXPECT_TRUE(play_->busy());
  const club::TQelGame charged = OnClub();
  EXPECT_EQ(charged.Kon, 1);
  EXPECT_NEAR(charged.Rating, -99.95, 1e-9);
  EXPECT_EQ(play_->record().Kon, 0);  // the local copy stays uncharged

  const RatedEnding ending = play_->End(40, 40, Voice());
  EXPECT_TRUE(ending.settlement.settled);
  EXPECT_FALSE(ending.settlement.cycleCompleted);
  EXPECT_FALSE(ending.cycle);
  const club::TQelGame settled = OnClub();
  EXPECT_NEAR(settled.Rating, 40.05, 1e-9);
  EXPECT_EQ(settled.KonL, 1);
  EXPECT_EQ(settled.Score, 40);
  EXPECT_EQ(settled.R2, "#");
  EXPECT_EQ(play_->record().Place, 1);
  EXPECT_FALSE(play_->busy());
  EXPECT_EQ(account_->state(), AccountState::kLoggedIn);
}

TEST_F(RatedPlayTest, ASettlementWhoseReplyWasLostIsNotRefundedTwice) {
  Enter("RayLost");
  account_->SetPlayingRated(true);
  ASSERT_TRUE(play_->Register(Voice()));
  proxy_->DropReplyOnce("crdginkonl=1");
  repeats_ = 1;
  EXPECT_TRUE(play_->End(40, 40, Voice()).settlement.settled);
  EXPECT_EQ(questions_, std::vector{Question::kConnectRepeat});
  EXPECT_NEAR(OnClub().Rating, 40.05, 1e-9);
  EXPECT_NEAR(play_->record().Rating, 40.05, 1e-9);
  const auto saves = std::ranges::count_if(proxy_->bodies(), [](const std::string& b) {
    return b.find("crdginkonl=1") != std::string::npos;
  });
  EXPECT_EQ(saves, 1);
}

TEST_F(RatedPlayTest, ARegistrationAnsweredNoSavesNothingAndLogsOut) {
  Enter("RayNo");
  PlayMatch(40, 40);
  account_->SetPlayingRated(true);
  proxy_->AnswerOnce("crdginbest=0", "no");
  const std::size_t before = proxy_->bodies().size();
  EXPECT_FALSE(play_->Register(Voice()));
  const auto bodies = proxy_->bodies();
  EXPECT_EQ(bodies.size(), before + 1);  // the read alone, no save
  EXPECT_EQ(account_->state(), AccountState::kLoggedOut);
  EXPECT_EQ(wrongs_, 0);
  const club::TQelGame kept = OnClub();
  EXPECT_EQ(kept.Kon, 1);
  EXPECT_NEAR(kept.Rating, 40.05, 1e-9);
}

TEST_F(RatedPlayTest, TheTwentiethMatchCompletesTheCycleAndTheClubRewardsItsPlace) {
  Enter("RayCycleA");
  for (int match = 1; match < 20; ++match) EXPECT_FALSE(PlayMatch(10, 10 * match).settlement.cycleCompleted);
  const RatedEnding first = PlayMatch(10, 200);
  ASSERT_TRUE(first.cycle);
  EXPECT_EQ(first.cycle->place, 1);
  EXPECT_EQ(first.cycle->score, 200);
  EXPECT_EQ(first.cycle->reward, 25);
  EXPECT_EQ(account_->user().R04, 25);
  const club::TQelGame record = OnClub();
  EXPECT_EQ(record.Sessions, 1);
  EXPECT_EQ(record.KonL, 0);
  EXPECT_EQ(record.Best, 200);

  // A lower score is second; its credit's reply is lost: the player is told.
  Enter("RayCycleB");
  for (int match = 1; match < 20; ++match) PlayMatch(5, 5 * match);
  proxy_->AnswerOnce("labelqelsave", "no");
  const RatedEnding second = PlayMatch(5, 100);
  ASSERT_TRUE(second.cycle);
  EXPECT_EQ(second.cycle->place, 2);
  EXPECT_EQ(second.cycle->reward, -1);
  EXPECT_EQ(*club::ReadBalance(*Link(), "RayCycleB", "secret1"), 10);  // the club credited it all the same
}

TEST_F(RatedPlayTest, AFailedSettlementSendsNoCycle) {
  Enter("RayNoCycle");
  for (int match = 1; match < 20; ++match) PlayMatch(1, match);
  account_->SetPlayingRated(true);
  ASSERT_TRUE(play_->Register(Voice()));
  proxy_->AnswerOnce("crdginkonl=0", "no");
  const RatedEnding ending = play_->End(1, 20, Voice());
  EXPECT_FALSE(ending.settlement.settled);
  EXPECT_FALSE(ending.cycle);
  EXPECT_EQ(questions_, std::vector{Question::kConnectRepeat});
  EXPECT_FALSE(std::ranges::any_of(proxy_->bodies(), [](const std::string& b) {
    return b.find("gid=1110") != std::string::npos;
  }));
}

TEST_F(RatedPlayTest, ADeadClubRegistersNothing) {
  Join(Member("RayDead", "secret1"));
  link_ = Link();
  account_ = std::make_unique<account::Account>(*link_, family_);
  ASSERT_TRUE(account_->LogIn("RayDead", "secret1"));
  account_->SetPlayingRated(true);
  club::ClubLink dead(LoopbackClub(addons::testing::ClosedPort()));
  RatedPlay play(dead, *account_);
  EXPECT_FALSE(play.Register(Voice()));
  EXPECT_FALSE(play.registered());
  EXPECT_EQ(account_->state(), AccountState::kLoggedOut);
  EXPECT_EQ(OnClub().Kon, 0);
}

}  // namespace
}  // namespace brisknot::rated
