#include <gtest/gtest.h>

#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "online/account_window/club_account_desk.h"
#include "online/club/account_requests.h"
#include "online/club/tests/club_fixture.h"
#include "online/club/tests/sample_member.h"
#include "online/profile_editor/profile_editor.h"
#include "resources/runtime/builtin_set.h"

namespace brisknot::online {
namespace {

// The profile editor against a real club server on loopback: what the player
// types is what the club keeps and what the editor reads back.
TEST(ClubProfileEditorTest, SavedProfileReadsBackWithWebSiteBeforeSkype) {
  club::testing::ClubServerProcess server;
  ASSERT_TRUE(server.Start());
  club::ClubLink link(club::testing::LoopbackClub(server.http_port()));
  ASSERT_EQ(club::CreateAccount(link, club::testing::SampleMember("EdProfile", "secret1")), club::Created::kCreated);
  const std::filesystem::path family = std::filesystem::temp_directory_path() / ("profile_" + std::to_string(::getpid()));
  account::Account account(link, family);
  ASSERT_TRUE(account.LogIn("EdProfile", "secret1"));
  ClubAccountDesk desk(account, link);
  settings::SettingsStore store;
  resources::ResourceSources sources{&resources::BuiltInSet(), {}};
  AccountWindowHost host{{store, sources, [](const QString&) {}}, desk, [](const QString&) {},
                         [](const QString&) { return true; }, [](const QUrl&) {}, [](QWidget*) {}};
  TFAcc2 editor(host, [](QWidget*) { return QString(); });
  editor.show();
  const std::pair<ProfileField, const char*> typed[] = {{ProfileField::kName1, "Ed"},
                                                         {ProfileField::kAbout, "Play$at~ten"},
                                                         {ProfileField::kWebSite, "ed.example.org"},
                                                         {ProfileField::kSkype, "ed.skype"}};
  for (const auto& [field, text] : typed) {
    auto* edit = editor.findChild<QLineEdit*>(QString("Profile%1").arg(int(field)));
    edit->setFocus();
    QTest::keyClicks(edit, text);
  }
  QTest::mouseClick(editor.findChild<QPushButton*>("UpdateInfo"), Qt::LeftButton);
  EXPECT_FALSE(editor.findChild<QPushButton*>("UpdateInfo")->isEnabled());

  const std::optional<club::TInfo14> kept = club::ReadProfile(link, "EdProfile");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Name1, "Ed");
  EXPECT_EQ(kept->About, "Play at ten");
  EXPECT_EQ(kept->WebSite, "ed.example.org");
  EXPECT_EQ(kept->Skype, "ed.skype");
  TFAcc2 reopened(host, [](QWidget*) { return QString(); });
  EXPECT_EQ(reopened.findChild<QLineEdit*>(QString("Profile%1").arg(int(ProfileField::kSkype)))->text(), "ed.skype");
  std::filesystem::remove_all(family);
}

}  // namespace
}  // namespace brisknot::online
