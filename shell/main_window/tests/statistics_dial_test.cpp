/*
 * Drives the statistics dial over a small menu face, talking to a club server started as a real
 * process on loopback. The fixture injects both the clock and the account through lambdas, so a
 * test sets now_ or account_ and the next reading uses the new value. The tests cover how the
 * minute and login state pick which item is shown, how Tick refreshes it, how the seconds follow
 * whether the face is visible, what each item reads from the club, and what each shows when no
 * server answers.
 */
#include <QTest>

#include <gtest/gtest.h>

#include "online/club/club_addresses.h"
#include "online/club/games_requests.h"
#include "online/club/tests/club_server_process.h"
#include "online/statistics/match_report.h"
#include "addons/tests/misbehaving_peer.h"
#include "shell/menu/statistics_dial.h"
#include "ui/text/word_text.h"

namespace brisknot::shell::testing {
namespace {

using statistics::DialMode;
using words::MessageId;

// The dial over a face of the menu, against a real club on loopback.
class StatisticsDialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Start());
    // The address is built from the server's HTTP port; dereferencing the result assumes
    // AddressesOf parsed it.
    link_ = std::make_unique<club::ClubLink>(*club::AddressesOf("http://127.0.0.1:" + std::to_string(server_.http_port())));
    face_.setFixedSize(115, 64);
    // The face is shown before the dial exists, so the seconds test finds them already running.
    face_.show();
    MakeDial(*link_);
  }
  // Can be called again to point the dial at another link; the lambdas capture this, so later
  // changes to now_ and account_ reach the dial without rebuilding it.
  void MakeDial(club::ClubLink& link) {
    // Deleting a null pointer does nothing, so the first call from SetUp needs no check.
    delete dial_;
    dial_ = new StatisticsDial(face_, link, [this] { return account_; });
    dial_->SetClock([this] { return now_; });
  }
  // The date and hour never change; only the minute and second move between cases.
  void At(int minute, int second) { now_ = QDateTime(QDate(2026, 3, 7), QTime(14, minute, second)); }

  club::testing::ClubServerProcess server_;
  std::unique_ptr<club::ClubLink> link_;
  QWidget face_;
  StatisticsDial* dial_ = nullptr;
  statistics::DialAccount account_;
  QDateTime now_;
};

TEST_F(StatisticsDialTest, TheMinuteChoosesTheItemAndSecondOneOfANewMinuteRefreshesIt) {
  struct Case {
    int minute;
    bool logged_in;
    DialMode mode;
  };
  // Each case sets the login state and a time at second 40, then rebuilds the menu. For example,
  // minute 5 logged out gives kMembers, and minute 8 gives kGamesWithPc.
  for (const Case& c : {Case{0, false, DialMode::kDynamicIq}, Case{13, true, DialMode::kMembers},
                        Case{5, false, DialMode::kMembers}, Case{8, false, DialMode::kGamesWithPc}}) {
    account_.logged_in = c.logged_in;
    At(c.minute, 40);
    dial_->MenuBuilt();
    EXPECT_EQ(dial_->mode(), c.mode) << c.minute;
  }
  // Continues from the last case, minute 8. At 9:00 Tick keeps kGamesWithPc, and only at 9:01 does
  // it switch to the item for minute 9.
  At(9, 0);
  dial_->Tick();
  EXPECT_EQ(dial_->mode(), DialMode::kGamesWithPc);  // second 00: not yet
  At(9, 1);
  dial_->Tick();
  EXPECT_EQ(dial_->mode(), DialMode::kBestWindows);
  face_.hide();
  // One minute later, with the face hidden, the mode still holds, so Tick does nothing while the
  // face is hidden.
  At(10, 1);
  dial_->Tick();
  EXPECT_EQ(dial_->mode(), DialMode::kBestWindows);  // a hidden dial asks nothing
}

TEST_F(StatisticsDialTest, TheSecondsRunOnlyWhileTheFaceShows) {
  EXPECT_TRUE(dial_->secondsRunning());
  face_.hide();
  EXPECT_FALSE(dial_->secondsRunning());
  face_.show();
  EXPECT_TRUE(dial_->secondsRunning());
}

TEST_F(StatisticsDialTest, EachItemReadsItsFigureAndSaysWhatItIs) {
  // Two computer matches are reported, so the games-with-PC item below reads "2".
  statistics::ReportMatch(*link_, {statistics::MatchKind::kComputer, 100, 1, 0, 1});
  statistics::ReportMatch(*link_, {statistics::MatchKind::kComputer, -300, 2, 0, 1});
  club::GameResult best;
  best.nick = "Ace";
  best.city = "Oslo";
  best.country = "1-035";
  best.score = 215;
  best.r7 = "W";
  ASSERT_TRUE(club::WriteResult(*link_, best));

  dial_->Show(DialMode::kDynamicIq);
  EXPECT_EQ(dial_->reading().value, "75");
  EXPECT_EQ(face_.toolTip(), ui::WordText(MessageId::DynamicIq));
  dial_->Show(DialMode::kGamesWithPc);
  EXPECT_EQ(dial_->reading().value, "2");
  dial_->Show(DialMode::kBestWindows);
  EXPECT_EQ(dial_->reading().value, "215");
  EXPECT_EQ(face_.toolTip(), ui::WordText(MessageId::BestWindowsPlayer) + "Ace");
  dial_->Show(DialMode::kBestAndroid);
  // With no Android result stored, the value is "00" and the tooltip ends in "No".
  EXPECT_EQ(dial_->reading().value, "00");
  EXPECT_EQ(face_.toolTip(), ui::WordText(MessageId::BestAndroidPlayer) + "No");
  dial_->Show(DialMode::kMembers);
  EXPECT_EQ(dial_->reading().value, "0");
  EXPECT_EQ(face_.toolTip(), ui::WordText(MessageId::ClubMembers));
}

TEST_F(StatisticsDialTest, WithoutTheClubEachItemShowsZeroZeroAndSaysNoConnect) {
  // A port with nothing listening on it, so every club request fails.
  club::ClubLink dead(*club::AddressesOf("http://127.0.0.1:" + std::to_string(addons::testing::ClosedPort())));
  MakeDial(dead);
  const QString noConnect = ui::WordText(MessageId::NoConnectCaps);
  // The separator between the label and the no-connect word differs by item: ": " for dynamic IQ,
  // none for the best account, and a space for members.
  const std::pair<DialMode, QString> expected[] = {
      {DialMode::kDynamicIq, ui::WordText(MessageId::DynamicIq) + ": " + noConnect},
      {DialMode::kBestAccount, ui::WordText(MessageId::BestAccountPlayer) + noConnect},
      {DialMode::kMembers, ui::WordText(MessageId::ClubMembers) + " " + noConnect}};
  for (const auto& [mode, hint] : expected) {
    dial_->Show(mode);
    EXPECT_EQ(dial_->reading().value, "00");
    EXPECT_EQ(face_.toolTip(), hint);
  }
}

}  // namespace
}  // namespace brisknot::shell::testing
