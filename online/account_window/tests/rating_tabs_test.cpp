/*
 * Tests the tab with the user's own game record and the top-ten rating tab, both read from the
 * fake desk. Every member added here has the same city, country and record apart from sex and
 * rating, so only those and the nick tell the rows apart.
 */
#include "online/account_window/rating_tabs.h"
#include "online/account_window/tests/account_window_fixture.h"
#include "online/standings/standings_list.h"
#include "ui/text/word_text.h"

namespace brisknot::online {
namespace {

using account::AccountState;
using words::MessageId;

class RatingTabsTest : public testing::AccountWindowFixture {
 protected:
  RatingTabsTest() : AccountWindowFixture(desk_) {}
  void AddMember(const QString& nick, char sex, double rating) {
    Member member;
    member.nick = nick;
    member.city = "Oslo";
    member.country2 = "1-035";
    member.sex = sex;
    // The record fields in order. The results tab shows, after the nick, the rating, then the
    // seventh value (4), then the first five.
    desk_.club[nick] = {"pass1", member, {}, GameStanding{20, 150, 1, 3, -12, rating, 4}};
  }
  void LogInAs(const QString& nick) {
    desk_.current = desk_.club[nick].member;
    desk_.accountState = AccountState::kLoggedIn;
  }
  QStringList Results() { return Find<MyResultsTab>("MyResultsTab")->values(); }

  testing::FakeDesk desk_;
};

TEST_F(RatingTabsTest, MyResultsShowTheRecordOnlyWhenLoggedIn) {
  AddMember("Ann", 'W', 12.5);
  Open();
  ClickTab("MyResultsTab");
  ASSERT_EQ(window_->tabs().currentWidget()->objectName(), "MyResultsTab");
  const QString noConnect = ui::WordText(MessageId::NoConnect);
  // Logged out, the desk gives no record, so every value after the title reads NoConnect.
  EXPECT_EQ(Results(), (QStringList{ui::WordText(MessageId::GameTitle), noConnect, noConnect, noConnect, noConnect,
                                    noConnect, noConnect, noConnect, noConnect}));
  EXPECT_FALSE(Enabled("MyResultsRefresh"));
  for (const char* picture : {"Windows", "Android"}) {
    const QImage expected = resources::DecodePicture(resources::BuiltInSet(), picture);
    ASSERT_FALSE(expected.isNull()) << picture;
    EXPECT_EQ(Find<QLabel>((QString("MyResults") + picture).toLatin1())->pixmap().toImage().convertToFormat(expected.format()),
              expected)
        << picture;
  }

  LogInAs("Ann");
  Open();
  ClickTab("MyResultsTab");
  // Ratings are shown with three decimals and a comma, so 12.5 becomes "12,500".
  EXPECT_EQ(Results(), (QStringList{ui::WordText(MessageId::GameTitle), "Ann", "12,500", "4", "20", "150", "1", "3",
                                    "-12"}));
  // The refresh reads the record afresh.
  desk_.club["Ann"].standing.kon = 21;
  desk_.club["Ann"].standing.rating = 3.27727;
  Click("MyResultsRefresh");
  // 3.27727 is shown as "3,277", and index 4 holds the record's first value.
  EXPECT_EQ(Results()[2], "3,277");
  EXPECT_EQ(Results()[4], "21");
  desk_.online = false;
  Click("MyResultsRefresh");
  // A failed refresh puts NoConnect in place of the value instead of keeping 21.
  EXPECT_EQ(Results()[4], noConnect);
}

TEST_F(RatingTabsTest, TopTenListsTheRatingListAndItsRefreshReadsItAgain) {
  AddMember("Ann", 'W', 12.5);
  AddMember("Bob", 'M', -3.5);
  Open();
  ClickTab("RatingTopTab");
  auto* list = Find<StandingsList>("RatingTopList");
  ASSERT_EQ(list->rows().size(), 2u);
  // Ann comes first, ranked 1, because the desk lists members in nick order.
  EXPECT_EQ(list->rows()[0], (StandingRow{1, CountryCode{1, 35}, 'W', "Ann", "Oslo", "12,500"}));
  EXPECT_EQ(list->rows()[1].value, "-3,500");
  AddMember("Cid", 'M', 1);
  Click("RatingTopRefresh");
  EXPECT_EQ(list->rows().size(), 3u);
  desk_.online = false;
  Click("RatingTopRefresh");
  // A failed read empties the list and shows NoConnect as its message.
  EXPECT_TRUE(list->rows().empty());
  EXPECT_EQ(list->message(), ui::WordText(MessageId::NoConnect));
}

}  // namespace
}  // namespace brisknot::online
