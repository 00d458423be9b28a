#include "net/password_dialog/password_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "settings/words/words.h"
#include "club_files/member_line.h"
#include "ui/suit_animation/suit_animation.h"
#include "ui/text/word_text.h"

namespace brisknot::net {
namespace {

std::string AnnsLine() { return club_files::FormatMemberLine({"Ann", 1.5, 12, 3, "ab"}); }


class PasswordDialogTest : public ::testing::Test {
 protected:
  void Open(int mode, const QString& proposedName = {}, int longestName = kNameLength) {
    dialog = std::make_unique<TFormPassword>(nullptr, mode, AnnsLine(), proposedName, WelcomeDesign{}, nullptr, longestName);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  }
  QLineEdit& Edit(const char* name) { return *dialog->findChild<QLineEdit*>(name); }
  const QLabel& ErrorLine() { return *dialog->findChild<QLabel*>("Label4"); }
  void Type(const char* edit, const QString& text) {
    Edit(edit).setFocus();
    Edit(edit).clear();
    QTest::keyClicks(&Edit(edit), text);
  }
  void ClickOk() { QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton); }
  void ExpectRefused(words::MessageId message, const char* focusedEdit) {
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->Result());
    EXPECT_TRUE(ErrorLine().isVisible());
    EXPECT_EQ(ErrorLine().text(), ui::WordText(message));
    EXPECT_TRUE(Edit(focusedEdit).hasFocus());
  }

  std::unique_ptr<TFormPassword> dialog;
};

TEST_F(PasswordDialogTest, AMemberSeesTheLockedNameAndOnlyThePasswordBox) {
  Open(3);
  EXPECT_EQ(Edit("Edit1").text(), "Ann");
  EXPECT_FALSE(Edit("Edit1").isEnabled());
  EXPECT_FALSE(Edit("Edit3").isEnabled());
  EXPECT_TRUE(Edit("Edit2").hasFocus());
  EXPECT_FALSE(ErrorLine().isVisible());
}

TEST_F(PasswordDialogTest, AWrongMemberPasswordIsRefusedAndTheRightOneAccepted) {
  Open(3);
  Type("Edit2", "abc");
  ClickOk();
  ExpectRefused(words::MessageId::IncorrectPassword, "Edit2");

  Type("Edit2", "ab");
  QTest::keyClick(&Edit("Edit2"), Qt::Key_Return);  // Enter confirms as Ok does
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  ASSERT_TRUE(dialog->Result());
  EXPECT_EQ(dialog->Result()->name, AnnsLine().substr(0, 20));
  EXPECT_EQ(dialog->Result()->password, "ab   ");
}

TEST_F(PasswordDialogTest, ANewPlayerStartsFromTheProposedName) {
  Open(TFormPassword::kNewPlayerMode, "  Bob ");
  EXPECT_EQ(Edit("Edit1").text(), "Bob");
  EXPECT_TRUE(Edit("Edit1").isEnabled());
  EXPECT_TRUE(Edit("Edit1").hasFocus());
}

TEST_F(PasswordDialogTest, AnEmptyNameIsRefused) {
  Open(TFormPassword::kNewPlayerMode);
  Type("Edit1", "");
  ClickOk();
  ExpectRefused(words::MessageId::IncorrectName, "Edit1");
}

TEST_F(PasswordDialogTest, AChineseNameIsRefused) {
  Open(TFormPassword::kNewPlayerMode);
  Edit("Edit1").setText(QStringLiteral("王小明"));  // typed through an input method
  ClickOk();
  ExpectRefused(words::MessageId::IncorrectName, "Edit1");
}

TEST_F(PasswordDialogTest, PasswordsThatDifferAreRefused) {
  Open(TFormPassword::kNewPlayerMode);
  Type("Edit1", "Ann");
  Type("Edit2", "12345");
  Type("Edit3", "12346");
  ClickOk();
  ExpectRefused(words::MessageId::PasswordsDoNotMatch, "Edit2");
}

TEST_F(PasswordDialogTest, AValidNewPlayerIsAcceptedWithARecordToStore) {
  Open(TFormPassword::kNewPlayerMode);
  Type("Edit1", "Ann");
  Type("Edit2", "ab");
  Type("Edit3", "ab");
  ClickOk();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  ASSERT_TRUE(dialog->Result());
  EXPECT_EQ(dialog->Result()->name, "Ann" + std::string(17, ' '));
  EXPECT_EQ(dialog->Result()->matchCountField, "  0");
  EXPECT_EQ(dialog->TypedName(), "Ann");
}

TEST_F(PasswordDialogTest, TheBoxesTakeNoMoreThanTheirFields) {
  Open(TFormPassword::kNewPlayerMode);
  Type("Edit1", QString(25, 'n'));
  Type("Edit2", "1234567");
  EXPECT_EQ(Edit("Edit1").text().size(), 20);
  EXPECT_EQ(Edit("Edit2").text(), "12345");
}

TEST_F(PasswordDialogTest, ALanPlayersNewNameKeepsToTheNetworksLength) {
  Open(TFormPassword::kNewPlayerMode, "Bartholomew", kNetworkNameLength);
  EXPECT_EQ(Edit("Edit1").text(), "Mr.X") << "a current name too long for the network is not offered";
  Type("Edit1", QString(12, 'n'));
  EXPECT_EQ(Edit("Edit1").text().size(), 9);
}

TEST_F(PasswordDialogTest, EscapeCancelsWithoutARecord) {
  Open(TFormPassword::kNewPlayerMode);
  QTest::keyClick(&Edit("Edit1"), Qt::Key_Escape);
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_FALSE(dialog->Result());
}

}  // namespace
}  // namespace brisknot::net

namespace brisknot::net {
namespace {

// The suits take turns where the key animation plays, only while animated
// pictures are on.
TEST(WelcomeSuits, RunWhileAnimatedPicturesAreOn) {
  for (const bool animated : {true, false}) {
    WelcomeDesign design;
    design.animated = animated;
    TFormPassword dialog(nullptr, TFormPassword::kNewPlayerMode, AnnsLine(), QString(), design, nullptr);
    auto* suits = dialog.findChild<ui::SuitAnimation*>("SuitAnimation");
    ASSERT_NE(suits, nullptr);
    EXPECT_EQ(suits->Step().isActive(), animated);
  }
}

}  // namespace
}  // namespace brisknot::net
