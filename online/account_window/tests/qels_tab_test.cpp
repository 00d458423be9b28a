/*
 * Tests the qels tab: the font size of the shown balance, confirmed transfers and the notices they
 * lead to, the controls a transfer needs, the payment step, and the tab when logged out. `answer_`
 * answers the tab's questions, and `questions_`, `notices_` and `opened_` record what the tab
 * asked, showed or opened.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QSpinBox>

#include "online/account_window/qels_tab.h"
#include "online/account_window/tests/account_window_fixture.h"
#include "ui/text/word_text.h"

namespace brisknot::online {
namespace {

using account::AccountState;
using words::MessageId;

TEST(BalanceFontTest, DigitsShrinkAsTheNumberGrows) {
  // The size drops four pixels per extra digit, starting from 48 for one digit, and never goes
  // below 24. For example, 10000 has five digits, so 48 − 4·4 = 32; seven or more digits stay at
  // 24.
  const std::pair<long long, int> cases[] = {{0, 48},      {9, 48},       {10, 44},     {99, 44},
                                             {100, 40},    {9999, 36},    {10000, 32},  {999999, 28},
                                             {1000000, 24}, {2147483647, 24}};
  for (const auto& [balance, pixels] : cases) EXPECT_EQ(BalanceFontPixels(balance), pixels) << balance;
}

class QelsTabTest : public testing::AccountWindowFixture {
 protected:
  QelsTabTest() : AccountWindowFixture(desk_) {
    for (const char* nick : {"Ann", "Bob"}) {
      Member member;
      member.nick = nick;
      member.balance = 10;
      // Both members start with 10 qels, and the fixture's user is Ann, logged in.
      desk_.club[nick] = {"pass1", member, {}};
    }
    desk_.current = desk_.club["Ann"].member;
    desk_.accountState = AccountState::kLoggedIn;
  }
  testing::FakeDesk desk_;
};

TEST_F(QelsTabTest, TransfersAskFirstAndReportTheClubsAnswer) {
  Open();
  ShowTab("QelsTab");
  Transfer("Nobody", 5);
  // An unknown nick is still put to the user first; only the desk's answer reveals that the member
  // does not exist.
  EXPECT_EQ(questions_.last(), ui::WordText(MessageId::ConfirmTransfer) + " \"Nobody\" 5 " + ui::WordText(MessageId::Qels) + "?");
  EXPECT_EQ(notices_.last(), ui::WordText(MessageId::NoSuchClubMember));
  EXPECT_EQ(desk_.club["Ann"].member.balance, 10);

  // Declining the question sends nothing, so Bob stays at 10.
  answer_ = false;
  Transfer("Bob", 4);
  EXPECT_EQ(desk_.club["Bob"].member.balance, 10);
  answer_ = true;
  Transfer("Bob", 4);
  EXPECT_EQ(notices_.last(), ui::WordText(MessageId::TransferSuccessful));
  EXPECT_EQ(desk_.club["Bob"].member.balance, 14);
  // Ann's own balance follows the club's 10 − 4 = 6, and so does the label.
  EXPECT_EQ(desk_.user().balance, 6);
  EXPECT_TRUE(Find<QLabel>("Balance")->text().startsWith("6 "));

  desk_.club["Ann"].member.balance = 1;  // spent elsewhere meanwhile
  // The tab still shows 6, so it asks the question, and then the desk's stored balance of 1
  // refuses 3.
  Transfer("Bob", 3);
  EXPECT_EQ(notices_.last(), ui::WordText(MessageId::NotEnoughQels));
  EXPECT_EQ(desk_.club["Bob"].member.balance, 14);
}

TEST_F(QelsTabTest, TransferNeedsAnotherMembersNickAndAnAmount) {
  Open();
  ShowTab("QelsTab");
  Transfer("Ann", 3);
  EXPECT_FALSE(Enabled("TransferQels"));
  Transfer("Bob", 0);
  EXPECT_FALSE(Enabled("TransferQels"));
  EXPECT_TRUE(questions_.isEmpty());
  // Both the shown and the stored balance go to zero, so the refresh reads 0 and leaves nothing to
  // send.
  desk_.current.balance = 0;
  desk_.club["Ann"].member.balance = 0;
  Click("RefreshBalance");
  EXPECT_FALSE(Enabled("TransferAmount"));
  EXPECT_FALSE(Enabled("TransferRecipient"));
}

TEST_F(QelsTabTest, AddQelsPutsTheCommentOnTheClipboardAndOpensThePaymentPage) {
  Open();
  ShowTab("QelsTab");
  Click("AddQels");
  // The clipboard text is the nick, a '#', then the refill word.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Ann#" + ui::WordText(MessageId::Refill));
  ASSERT_EQ(notices_.size(), 1);
  EXPECT_TRUE(notices_[0].startsWith(ui::WordText(MessageId::AddCommentWhenPaying)));
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], QUrl(desk_.PaymentPage()));
}

TEST_F(QelsTabTest, LoggedOutEverythingIsOff) {
  desk_.accountState = AccountState::kLoggedOut;
  Open();
  ShowTab("QelsTab");
  for (const char* control : {"AddQels", "TransferQels", "TransferAmount", "TransferRecipient", "RefreshBalance"}) {
    EXPECT_FALSE(Enabled(control)) << control;
  }
}

}  // namespace
}  // namespace brisknot::online
