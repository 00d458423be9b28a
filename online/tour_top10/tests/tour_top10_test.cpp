#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "online/club/tests/club_fixture.h"
#include "online/standings/standings_list.h"
#include "online/standings/tests/known_results_window_test.h"
#include "online/standings/tests/markup_club.h"
#include "online/tour_top10/tour_top10_window.h"
#include "addons/tests/misbehaving_peer.h"
#include "ui/plain_text/tests/markup_labels.h"
#include "ui/text/word_text.h"

namespace brisknot::online {
namespace {

using words::MessageId;

using testing::KnownResultsClub;

class TourTopTenTest : public testing::KnownResultsWindowTest<TFormTourTop10> {
 protected:
  static void SetUpTestSuite() {
    KnownResultsWindowTest::SetUpTestSuite();
    // Ten more players, each with a better score than Finn's and a worse rating.
    const auto storage = KnownResultsClub::Storage();
    for (int player = 0; player < 10; player += 2) {
      const std::string first = "P" + std::to_string(player), second = "P" + std::to_string(player + 1);
      storage->RecordTourGame({2, {first, "1-016", "Berlin", "M"}, {second, "1-016", "Berlin", "W"}, 0, 0, "result"},
                              [player](server::TourPlayer& a, server::TourPlayer& b, const server::TourGame&) {
                                a.score = 1000 + player;
                                b.score = 1001 + player;
                                a.rating = b.rating = 1400;
                                a.kon = b.kon = 1;
                              });
    }
  }

  TFormTourTop10& Open(club::ClubLink& link) {
    return Show(std::make_unique<TFormTourTop10>(TourTop10Host{Design(), link, TourStanding{300, 1540, 4}}));
  }
};

struct KindCase {
  const char* radio;
  const char* first;
  const char* firstValue;
  long long place;  // Finn's, with his score 300, rating 1540 and 4 games
};

class TourKindTest : public TourTopTenTest, public ::testing::WithParamInterface<KindCase> {};

// Each kind lists its ten best and Finn's place: a medal in the top ten,
// "Your place" with the number below it.
TEST_P(TourKindTest, KindListsItsBestAndTheOwnPlace) {
  auto link = KnownResultsClub::Link();
  TFormTourTop10& window = Open(*link);
  QRadioButton& radio = Find<QRadioButton>(GetParam().radio);
  QTest::mouseClick(&radio, Qt::LeftButton, {}, QPoint(8, radio.height() / 2));  // on its circle
  const StandingsList& list = Find<StandingsList>("TourTopList");
  ASSERT_EQ(list.rows().size(), 10u);
  EXPECT_EQ(list.rows()[0].nick, GetParam().first);
  EXPECT_EQ(list.rows()[0].value, GetParam().firstValue);
  EXPECT_EQ(window.ownPlace(), GetParam().place);
  const bool medal = GetParam().place <= 10;
  EXPECT_EQ(Find<QLabel>("TourTopMedal").isVisible(), medal);
  EXPECT_EQ(Find<QLabel>("TourTopPlace").isVisible(), !medal);
  if (!medal) {
    EXPECT_EQ(Find<QLabel>("TourTopPlace").text(),
              ui::WordText(MessageId::YourPlace) + ": " + QString::number(GetParam().place));
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TourKindTest,
                         ::testing::Values(KindCase{"TourTopKind_r", "Finn", "1540", 1},
                                           KindCase{"TourTopKind_k", "Gala", "12", 2},
                                           KindCase{"TourTopKind_s", "P9", "1009", 11}),
                         [](const auto& info) { return std::string(1, info.param.radio[12]); });

TEST_F(TourTopTenTest, DeadClubShowsNoConnectAndNoPlace) {
  club::ClubLink link(club::testing::LoopbackClub(addons::testing::ClosedPort()));
  TFormTourTop10& window = Open(link);
  EXPECT_EQ(Find<StandingsList>("TourTopList").message(), ui::WordText(MessageId::NoConnect));
  EXPECT_FALSE(window.ownPlace());
  EXPECT_FALSE(Find<QLabel>("TourTopMedal").isVisible());
  EXPECT_FALSE(Find<QLabel>("TourTopPlace").isVisible());
}

TEST_F(TourTopTenTest, MarkupNicksShowAsText) {
  const testing::MarkupClub club;
  ASSERT_TRUE(club.Started());
  auto link = club.Link();
  TFormTourTop10& window = Open(*link);
  const StandingsList& list = Find<StandingsList>("TourTopList");
  ASSERT_EQ(list.rows().size(), 2u);
  EXPECT_EQ(list.rows()[0].nick, testing::MarkupClub::kNick);
  EXPECT_EQ(list.rows()[1].nick, testing::MarkupClub::kOpponent);
  EXPECT_EQ(ui::testing::LabelsRenderingMarkup(window), "");
}

}  // namespace
}  // namespace brisknot::online
