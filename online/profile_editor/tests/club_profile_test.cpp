#include <gtest/gtest.h>

#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "online/account_window/club_account_desk.h"
#include "online/club/account_requests.h"
#include "online/club/club_pages.h"
#include "online/club/tests/club_fixture.h"
#include "server/tests/photo_ftp.h"
#include "online/club/tests/sample_member.h"
#include "online/profile_editor/profile_editor.h"
#include "resources/runtime/builtin_set.h"

namespace brisknot::online {
namespace {

// The profile editor against a real club server on loopback, logged in as
// the member EdProfile.
class ClubProfileEditorTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.Start()); }
  void TearDown() override { std::filesystem::remove_all(family_); }

  // Logs in over a link to the club's addresses and opens the editor.
  void Open(club::ClubAddresses addresses) {
    link_ = std::make_unique<club::ClubLink>(std::move(addresses));
    ASSERT_EQ(club::CreateAccount(*link_, club::testing::SampleMember("EdProfile", "secret1")),
              club::Created::kCreated);
    account_ = std::make_unique<account::Account>(*link_, family_);
    ASSERT_TRUE(account_->LogIn("EdProfile", "secret1"));
    desk_ = std::make_unique<ClubAccountDesk>(*account_, *link_);
    host_ = std::make_unique<AccountWindowHost>(AccountWindowHost{{store_, sources_, [](const QString&) {}},
                                                                  *desk_,
                                                                  [this](const QString& text) { notices_ << text; },
                                                                  [](const QString&) { return true; },
                                                                  [](const QUrl&) {},
                                                                  [](QWidget*) {}});
    editor_ = NewEditor();
    editor_->show();
  }
  std::unique_ptr<TFAcc2> NewEditor() {
    return std::make_unique<TFAcc2>(*host_, [this](QWidget*) { return chosen_; });
  }
  QPushButton* Button(const char* name) { return editor_->findChild<QPushButton*>(name); }

  club::testing::ClubServerProcess server_;
  const std::filesystem::path family_ =
      std::filesystem::temp_directory_path() / ("profile_" + std::to_string(::getpid()));
  std::unique_ptr<club::ClubLink> link_;
  std::unique_ptr<account::Account> account_;
  std::unique_ptr<ClubAccountDesk> desk_;
  settings::SettingsStore store_;
  resources::ResourceSources sources_{&resources::BuiltInSet(), {}};
  QStringList notices_;
  std::unique_ptr<AccountWindowHost> host_;
  QString chosen_;
  std::unique_ptr<TFAcc2> editor_;
};

// What the player types is what the club keeps and what the editor reads
// back.
TEST_F(ClubProfileEditorTest, SavedProfileReadsBackWithWebSiteBeforeSkype) {
  Open(club::testing::LoopbackClub(server_.http_port()));
  const std::pair<ProfileField, const char*> typed[] = {{ProfileField::kName1, "Ed"},
                                                         {ProfileField::kAbout, "Play$at~ten"},
                                                         {ProfileField::kWebSite, "ed.example.org"},
                                                         {ProfileField::kSkype, "ed.skype"}};
  for (const auto& [field, text] : typed) {
    auto* edit = editor_->findChild<QLineEdit*>(QString("Profile%1").arg(int(field)));
    edit->setFocus();
    QTest::keyClicks(edit, text);
  }
  QTest::mouseClick(Button("UpdateInfo"), Qt::LeftButton);
  EXPECT_FALSE(Button("UpdateInfo")->isEnabled());

  const std::optional<club::TInfo14> kept = club::ReadProfile(*link_, "EdProfile");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Name1, "Ed");
  EXPECT_EQ(kept->About, "Play at ten");
  EXPECT_EQ(kept->WebSite, "ed.example.org");
  EXPECT_EQ(kept->Skype, "ed.skype");
  const auto reopened = NewEditor();
  EXPECT_EQ(reopened->findChild<QLineEdit*>(QString("Profile%1").arg(int(ProfileField::kSkype)))->text(), "ed.skype");
}

// The photo the player chooses goes up through the club's FTP side and is
// the one the club then serves.
TEST_F(ClubProfileEditorTest, ChosenPhotoGoesUpAndLoadsBack) {
  if (::geteuid() != 0) GTEST_SKIP() << "the photo upload needs root to run vsftpd";
  const server::testing::PhotoFtp ftp(server_.data_dir() / "photos");
  ASSERT_TRUE(ftp.started());
  club::ClubAddresses addresses = club::testing::LoopbackClub(server_.http_port());
  addresses.ftp_folder = ftp.folder();
  Open(addresses);
  QTemporaryDir folder;
  chosen_ = folder.filePath("me.jpg");
  QImage picture(200, 250, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  ASSERT_TRUE(picture.save(chosen_, "JPG"));

  QTest::mouseClick(editor_.get(), Qt::LeftButton, {}, editor_->findChild<QLabel*>("ProfilePhoto")->geometry().center());
  ASSERT_TRUE(Button("RefreshPhoto")->isEnabled());
  QTest::mouseClick(Button("RefreshPhoto"), Qt::LeftButton);
  EXPECT_TRUE(notices_.isEmpty()) << notices_.join("; ").toStdString();
  EXPECT_FALSE(Button("RefreshPhoto")->isEnabled());
  QFile chosen(chosen_);
  ASSERT_TRUE(chosen.open(QIODevice::ReadOnly));
  EXPECT_EQ(club::LoadPhoto(*link_, "EdProfile"), chosen.readAll().toStdString());
}

}  // namespace
}  // namespace brisknot::online
