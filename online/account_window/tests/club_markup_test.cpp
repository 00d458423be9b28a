#include <unistd.h>

#include <filesystem>

#include "online/account_window/club_account_desk.h"
#include "online/account_window/profile_rows.h"
#include "online/account_window/tests/account_window_fixture.h"
#include "online/standings/standings_list.h"
#include "online/standings/tests/markup_club.h"
#include "ui/plain_text/tests/markup_labels.h"
#include "ui/text/word_text.h"

namespace brisknot::online {
namespace {

using testing::MarkupClub;

// The account window over a club where every member's text is markup.
class AccountWindowMarkupTest : public testing::AccountWindowFixture {
 protected:
  AccountWindowMarkupTest() : AccountWindowFixture(desk_) {}
  static void SetUpTestSuite() { club_ = std::make_unique<MarkupClub>(); }
  static void TearDownTestSuite() { club_.reset(); }
  void SetUp() override { ASSERT_TRUE(club_->Started()); }
  void TearDown() override { std::filesystem::remove_all(family_); }

  // Clicks the president's profile row of `field`.
  void ClickPresidentRow(ProfileField field) {
    ShowTab("PresidentTab");
    auto* rows = Find<ProfileRows>("PresidentProfile");
    const int row = int(field) - int(ProfileField::kAbout);
    QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(40, row * ProfileRows::kRowHeight + 15));
  }

  static std::unique_ptr<MarkupClub> club_;
  const std::filesystem::path family_ =
      std::filesystem::temp_directory_path() / ("account_markup_" + std::to_string(::getpid()));
  std::unique_ptr<club::ClubLink> link_ = club_->Link();
  account::Account account_{*link_, family_};
  ClubAccountDesk desk_{account_, *link_};
};

std::unique_ptr<MarkupClub> AccountWindowMarkupTest::club_;

TEST_F(AccountWindowMarkupTest, ThePresidentsMarkupShowsAsText) {
  Open();
  const QStringList names{QString::fromStdString(MarkupClub::ProfileText(int(ProfileField::kName1))),
                          QString::fromStdString(MarkupClub::ProfileText(int(ProfileField::kName2))),
                          MarkupClub::kPresident, MarkupClub::kCity};
  EXPECT_EQ(Find<QLabel>("PresidentNames")->text().toStdString(), names.join(QChar(10)).toStdString());
  const auto& rows = Find<ProfileRows>("PresidentProfile")->rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().second.toStdString(), MarkupClub::ProfileText(int(ProfileField::kAbout)));
  EXPECT_EQ(Find<StandingsList>("RatingTopList")->rows().front().home, MarkupClub::kCity);
  EXPECT_EQ(ui::testing::LabelsRenderingMarkup(*window_), "");
}

TEST_F(AccountWindowMarkupTest, AWebSiteThatIsALocalFileIsNotOpened) {
  Open();
  ClickPresidentRow(ProfileField::kAbout);  // copied: the rows take clicks
  EXPECT_EQ(notices_, QStringList{ui::WordText(words::MessageId::CopiedToClipboard)});
  ClickPresidentRow(ProfileField::kWebSite);
  EXPECT_TRUE(opened_.empty()) << opened_.front().toString().toStdString();
}

}  // namespace
}  // namespace brisknot::online
