#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <deque>

#include "online/club/statistics_requests.h"
#include "online/club/tests/club_fixture.h"
#include "online/standings/tests/markup_club.h"
#include "online/stat_window/stat_window.h"
#include "online/statistics/match_report.h"
#include "resources/runtime/builtin_set.h"
#include "addons/tests/misbehaving_peer.h"
#include "ui/plain_text/tests/markup_labels.h"
#include "ui/text/word_text.h"

namespace brisknot::statistics {
namespace {

using words::MessageId;

// The statistics window over a real club server; the nick box answers from a script.
class StatWindowTest : public club::testing::ClubServerTest {
 protected:
  std::unique_ptr<TFStat> Open(club::ClubLink& link) {
    StatWindowHost host{ui::DesignHost{store_, sources_, [](const QString&) {}}, link,
                        [this](QWidget*, const QString& current) -> std::optional<QString> {
                          asked_.push_back(current);
                          if (answers_.empty()) return std::nullopt;
                          const QString answer = answers_.front();
                          answers_.pop_front();
                          return answer;
                        },
                        [this] { ++writes_; }};
    auto window = std::make_unique<TFStat>(std::move(host));
    window->show();
    return window;
  }
  QString Value(TFStat& window, int row) {
    const auto* cell = window.findChild<QLabel*>(QStringLiteral("StatValue%1").arg(row));
    return cell ? cell->text() : QStringLiteral("(none)");
  }
  QPushButton* Like(TFStat& window) { return window.findChild<QPushButton*>("StatLike"); }

  settings::SettingsStore store_;
  resources::ResourceSources sources_{&resources::BuiltInSet(), {}};
  std::deque<QString> answers_;
  std::vector<QString> asked_;
  int writes_ = 0;
};

TEST_F(StatWindowTest, ShowsTheCountersInTheirOrder) {
  auto link = Link();
  ASSERT_TRUE(club::SendLaunch(*link, kStatisticsGid, "1", "1"));
  ReportMatch(*link, {MatchKind::kComputer, -37, 40, 0, 1});
  ReportMatch(*link, {MatchKind::kLanHost, 10, 0, 1, 1});
  auto window = Open(*link);
  const std::vector<QString> values{"1", "1", "0", "", "1", "1", "0", "37", "1", "0"};
  for (int row = 1; row <= 10; ++row) EXPECT_EQ(Value(*window, row), values[std::size_t(row - 1)]) << row;
  EXPECT_EQ(window->findChild<QLabel*>("StatName5")->text(), ui::WordText(MessageId::GamesPlayedWithPc));
  EXPECT_TRUE(window->findChild<QLabel*>("StatNote")->text().contains("5.7"));
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(StatWindowTest, AnIncognitoLikeAsksForANickUntilItIsOneAndIsSentOnce) {
  auto link = Link();
  auto window = Open(*link);
  const QString likesBefore = Value(*window, 3);
  answers_ = {"X", QString::fromUtf16(u"Катя")};
  QTest::mouseClick(Like(*window), Qt::LeftButton);
  EXPECT_EQ(asked_, (std::vector<QString>{"Incognito", "X"}));
  EXPECT_EQ(store_.Get().nick, "Катя");
  EXPECT_TRUE(store_.Get().likeSent);
  EXPECT_EQ(writes_, 1);
  EXPECT_FALSE(Like(*window)->isEnabled());
  EXPECT_EQ(Value(*window, 3), QString::number(likesBefore.toInt() + 1));
  EXPECT_EQ(Value(*window, 4), QString::fromUtf16(u"Катя"));
  const club::StatsRead read = club::ReadStats(*link, kStatisticsGid);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.stat.Stat3, likesBefore.toInt() + 1);

  auto again = Open(*link);
  EXPECT_FALSE(Like(*again)->isEnabled());
}

TEST_F(StatWindowTest, CancellingTheNickAbandonsTheLike) {
  auto link = Link();
  auto window = Open(*link);
  QTest::mouseClick(Like(*window), Qt::LeftButton);
  EXPECT_EQ(asked_.size(), 1u);
  EXPECT_EQ(store_.Get().nick, "Incognito");
  EXPECT_FALSE(store_.Get().likeSent);
  EXPECT_TRUE(Like(*window)->isEnabled());
  EXPECT_EQ(writes_, 0);
}

TEST_F(StatWindowTest, WithoutTheClubTheFirstValueSaysNoConnectAndTheLikeStaysOffered) {
  for (const bool silent : {false, true}) {
    SCOPED_TRACE(silent ? "a club that never answers" : "a closed port");
    std::unique_ptr<addons::testing::MisbehavingPeer> peer;
    if (silent) peer = std::make_unique<addons::testing::MisbehavingPeer>();
    club::ClubLink link(club::testing::LoopbackClub(silent ? peer->port() : addons::testing::ClosedPort()));
    auto window = Open(link);
    EXPECT_EQ(Value(*window, 1), ui::WordText(MessageId::NoConnect));
    EXPECT_EQ(Value(*window, 2), "");
    answers_ = {"Olaf"};
    QTest::mouseClick(Like(*window), Qt::LeftButton);
    EXPECT_TRUE(Like(*window)->isEnabled());
    EXPECT_EQ(store_.Get().nick, "Incognito");
    EXPECT_FALSE(store_.Get().likeSent);
    EXPECT_EQ(writes_, 0);
  }
}

TEST_F(StatWindowTest, ALikersMarkupShowsAsText) {
  const online::testing::MarkupClub club;
  ASSERT_TRUE(club.Started());
  auto link = club.Link();
  auto window = Open(*link);
  EXPECT_EQ(Value(*window, 4), online::testing::MarkupClub::kNick);
  EXPECT_EQ(ui::testing::LabelsRenderingMarkup(*window), "");
}

}  // namespace
}  // namespace brisknot::statistics
