#include <unistd.h>

#include <filesystem>

#include "online/account_window/club_account_desk.h"
#include "online/account_window/rating_tabs.h"
#include "online/account_window/tests/account_window_fixture.h"
#include "online/standings/standings_list.h"
#include "online/standings/tests/known_results_club.h"
#include "ui/text/word_text.h"

namespace brisknot::online {
namespace {

using testing::KnownResultsClub;
using words::MessageId;

// The two rating tabs against a real club server holding known ratings.
class ClubRatingTabsTest : public testing::AccountWindowFixture {
 protected:
  ClubRatingTabsTest() : AccountWindowFixture(desk_) {}
  static void SetUpTestSuite() { KnownResultsClub::Start(); }
  static void TearDownTestSuite() { KnownResultsClub::Stop(); }
  void TearDown() override { std::filesystem::remove_all(family_); }

  const std::filesystem::path family_ =
      std::filesystem::temp_directory_path() / ("rating_tabs_" + std::to_string(::getpid()));
  std::unique_ptr<club::ClubLink> link_ = KnownResultsClub::Link();
  account::Account account_{*link_, family_};
  ClubAccountDesk desk_{account_, *link_};
};

TEST_F(ClubRatingTabsTest, LoggedInMemberSeesTheClubsRecordAndList) {
  Open();
  Type("AccountNick", "Dora");
  Type("AccountPassword", "secret1");
  Click("LogInOut");
  ASSERT_EQ(account_.state(), account::AccountState::kLoggedIn);

  ClickTab("MyResultsTab");
  EXPECT_EQ(Find<MyResultsTab>("MyResultsTab")->values(),
            (QStringList{ui::WordText(MessageId::GameTitle), "Dora", "12,500", "1", "5", "0", "0", "0", "0"}));

  ClickTab("RatingTopTab");
  const auto& rows = Find<StandingsList>("RatingTopList")->rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (StandingRow{1, CountryCode{1, 35}, 'W', "Dora", "Oslo", "12,500"}));
  EXPECT_EQ(rows[1], (StandingRow{2, CountryCode{1, 35}, 'M', "Egon", "Oslo", "3,277"}));
  ShowTab("PresidentTab");
  EXPECT_TRUE(Find<QLabel>("PresidentNames")->text().contains("Dora"));
}

}  // namespace
}  // namespace brisknot::online
