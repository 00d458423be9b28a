#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

#include "net/password_dialog/password_dialog.h"
#include "net/tests/wait_until.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"
#include "net/wait_dialog/wait_dialog.h"

namespace brisknot::net {
namespace {

using testing::WaitUntil;
using words::MessageId;

constexpr int kDeadlineMs = 5000;

// The welcome dialog in network mode, as a new player "Ann".
class NetworkWelcomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These remembered values are what the port box starts with and what the client choice puts in
    // the address box.
    lan.connection = &connection;
    lan.address = "10.1.2.3";
    lan.port = "26000";
    dialog = std::make_unique<TFormPassword>(nullptr, TFormPassword::kNewPlayerMode, "", "Ann", WelcomeDesign{}, &lan);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    Type("Edit2", "pw");
    Type("Edit3", "pw");
  }
  // The named box must exist, since findChild's result is dereferenced as is.
  QLineEdit& Edit(const char* name) { return *dialog->findChild<QLineEdit*>(name); }
  QRadioButton& Choice(MessageId caption) {
    for (auto* choice : dialog->findChildren<QRadioButton*>())
      if (choice->text() == ui::WordText(caption)) return *choice;
    throw std::logic_error("no such choice");
  }
  // Selecting all and deleting first makes the text replace what was there. keyClicks then sends
  // one key per character, so the dialog's textEdited filters see every step.
  void Type(const char* edit, const QString& text) {
    Edit(edit).setFocus();
    Edit(edit).selectAll();
    Edit(edit).del();
    QTest::keyClicks(&Edit(edit), text);
  }
  void ClickOk() { QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton); }
  // A refusal keeps the dialog open without a result, shows the message on the error line Label4,
  // focuses the named box and starts no connection.
  void ExpectRefused(MessageId message, const char* focusedEdit) {
    const QLabel& errorLine = *dialog->findChild<QLabel*>("Label4");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->Result());
    EXPECT_TRUE(errorLine.isVisible());
    EXPECT_EQ(errorLine.text(), ui::WordText(message));
    EXPECT_TRUE(Edit(focusedEdit).hasFocus());
    EXPECT_EQ(connection.role(), engine::LanRole::Alone) << "nothing was started";
  }
  // While the waiting dialog runs: `act` on it, from inside its own loop.
  void OnWaitingDialog(std::function<void(TFormWait&)> act) {
    // A zero timer fires on the next turn of an event loop, here the waiting dialog's own exec
    // started by ClickOk, so this must be called before ClickOk. An ASSERT inside only leaves the
    // lambda.
    QTimer::singleShot(0, [this, act] {
      auto* wait = dialog->findChild<TFormWait*>();
      ASSERT_NE(wait, nullptr);
      act(*wait);
    });
  }

  // Declared in this order, the dialog is destroyed first, then the set-up, then the connection it
  // points to.
  LanConnection connection;
  LanSetUp lan;
  std::unique_ptr<TFormPassword> dialog;
};

TEST_F(NetworkWelcomeTest, OpensAsServerWithThePortAndOneGame) {
  // The own-address boxes stay hidden until Button3 is pressed.
  EXPECT_EQ(dialog->height(), 455);
  EXPECT_TRUE(dialog->findChild<QGroupBox*>("RadioGroup1")->isVisible());
  EXPECT_TRUE(Choice(MessageId::ServerCreatesGame).isChecked());
  EXPECT_FALSE(Edit("Edit4").isEnabled());
  EXPECT_TRUE(Edit("Edit4").text().isEmpty());
  EXPECT_EQ(Edit("Edit5").text(), "26000");
  EXPECT_EQ(Edit("Edit1").maxLength(), 9);
  const QSpinBox& games = *dialog->findChild<QSpinBox*>("SpinEdit1");
  EXPECT_EQ(games.value(), 1);
  EXPECT_FALSE(games.isEnabled());
  for (int i = 1; i <= TFormPassword::kOwnAddressBoxes; ++i)
    EXPECT_FALSE(Edit(QStringLiteral("EditIP%1").arg(i).toLatin1()).isVisible());
}

TEST_F(NetworkWelcomeTest, TheClientTypesTheRememberedAddress) {
  QTest::mouseClick(&Choice(MessageId::ClientEntersGame), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(Edit("Edit4").isEnabled());
  EXPECT_EQ(Edit("Edit4").text(), "10.1.2.3");
  QTest::mouseClick(&Choice(MessageId::ServerCreatesGame), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(Edit("Edit4").isEnabled());
  EXPECT_TRUE(Edit("Edit4").text().isEmpty());
}

TEST_F(NetworkWelcomeTest, ALetterPutsBackTheLastGoodValue) {
  Type("Edit5", "2700");
  // Ctrl+A selects the whole box, so the next key replaces it.
  QTest::keyClick(&Edit("Edit5"), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&Edit("Edit5"), Qt::Key_Backspace);  // an empty box is no port to remember
  // The letter is refused and FilterPort restores 2700, not the empty box before it.
  QTest::keyClick(&Edit("Edit5"), Qt::Key_X);
  EXPECT_EQ(Edit("Edit5").text(), "2700");
  Type("Edit5", "70000");  // 7000 is on the way, 70000 is no port
  QTest::keyClick(&Edit("Edit5"), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&Edit("Edit5"), Qt::Key_X);
  // The box becomes 'X', so FilterPort restores 7000, the last of 7, 70, 700 and 7000 it
  // remembered.
  EXPECT_EQ(Edit("Edit5").text(), "7000");
  Choice(MessageId::ClientEntersGame).setChecked(true);
  Type("Edit4", "192.168");
  // A letter in the address box brings back the last address the client kept.
  QTest::keyClick(&Edit("Edit4"), Qt::Key_A);
  EXPECT_EQ(Edit("Edit4").text(), "192.168");
}

struct BadEntry {
  const char* address;
  const char* port;
  MessageId refusal;
  const char* focused;
};

class NetworkRefusalTest : public NetworkWelcomeTest, public ::testing::WithParamInterface<BadEntry> {};

TEST_P(NetworkRefusalTest, TheErrorLineNamesTheBox) {
  Choice(MessageId::ClientEntersGame).setChecked(true);
  Type("Edit4", GetParam().address);
  Type("Edit5", GetParam().port);
  ClickOk();
  ExpectRefused(GetParam().refusal, GetParam().focused);
  // Connect writes to the set-up only after both checks pass.
  EXPECT_EQ(lan.port, "26000") << "a refused port is never stored";
  EXPECT_EQ(lan.address, "10.1.2.3");
}

INSTANTIATE_TEST_SUITE_P(
    Entries, NetworkRefusalTest,
    ::testing::Values(BadEntry{"192.168.1", "25666", MessageId::IncorrectIpAddress, "Edit4"},
                      BadEntry{"192.168.1.", "25666", MessageId::IncorrectIpAddress, "Edit4"},
                      BadEntry{"1921.168.1.1", "25666", MessageId::IncorrectIpAddress, "Edit4"},
                      BadEntry{"1.2.3.4", "", MessageId::IncorrectPort, "Edit5"},
                      BadEntry{"1.2.3.4", "0", MessageId::IncorrectPort, "Edit5"},
                      BadEntry{"1.2.3.4", "70000", MessageId::IncorrectPort, "Edit5"}),
    [](const ::testing::TestParamInfo<BadEntry>& info) {
      // Names run from FocusEdit4_Case0 to FocusEdit5_Case5.
      return std::string("Focus") + info.param.focused + "_Case" + std::to_string(info.index);
    });

TEST_F(NetworkWelcomeTest, AServerPortInUseIsRefused) {
  QTcpServer other;
  // Port 0 lets the system pick a free port; while this server holds it, Host on the same port
  // fails.
  ASSERT_TRUE(other.listen(QHostAddress::Any, 0));
  Type("Edit5", QString::number(other.serverPort()));
  ClickOk();
  ExpectRefused(MessageId::IncorrectPort, "Edit5");
}

TEST_F(NetworkWelcomeTest, OwnAddressesEndWithTheLoopback) {
  QTest::mouseClick(dialog->findChild<QPushButton*>("Button3"), Qt::LeftButton);
  QLineEdit* last = nullptr;
  for (int i = 1; i <= TFormPassword::kOwnAddressBoxes; ++i) {
    QLineEdit& box = Edit(QStringLiteral("EditIP%1").arg(i).toLatin1());
    EXPECT_TRUE(box.isReadOnly());
    if (box.isVisible()) last = &box;
  }
  ASSERT_NE(last, nullptr);
  // AddressesToShow puts the loopback last whatever the interfaces are, so there is always a
  // visible box to check.
  EXPECT_EQ(last->text(), "127.0.0.1");
  EXPECT_EQ(last->toolTip(), "Loop");
}

TEST_F(NetworkWelcomeTest, TheClubsAnswerShowsBeforeTheLoopbackOnlyWhenItIsAnAddress) {
  struct Case {
    std::string answer;
    QString shown;  // empty: no outside address
  };
  // Only the first answer reads as an address once its line end is cut. The empty, HTML,
  // extra-text and 100000-character answers must show no outside box.
  const Case cases[] = {{"203.0.113.7\r\n", "203.0.113.7"},
                        {"", ""},
                        {"<html>Not found</html>", ""},
                        {"203.0.113.7; rm -rf /", ""},
                        {std::string(100000, '7'), ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.substr(0, 40));
    // Captured by reference, c outlives the click that calls this.
    lan.outsideAddress = [&c] { return c.answer; };
    QTest::mouseClick(dialog->findChild<QPushButton*>("Button3"), Qt::LeftButton);
    std::vector<QLineEdit*> shown;
    for (int i = 1; i <= TFormPassword::kOwnAddressBoxes; ++i) {
      QLineEdit& box = Edit(QStringLiteral("EditIP%1").arg(i).toLatin1());
      if (box.isVisible()) shown.push_back(&box);
    }
    ASSERT_GE(shown.size(), 1u);
    EXPECT_EQ(shown.back()->text(), "127.0.0.1");
    const QString hint = ui::WordText(MessageId::OutsideAddressHint);
    const auto outside = std::find_if(shown.begin(), shown.end(), [&](QLineEdit* box) { return box->toolTip() == hint; });
    if (c.shown.isEmpty()) {
      EXPECT_EQ(outside, shown.end());
    } else {
      ASSERT_NE(outside, shown.end());
      // The outside address sits second to last, right before the loopback.
      EXPECT_EQ(outside + 2, shown.end()) << "just before the loopback";
      EXPECT_EQ((*outside)->text(), c.shown);
    }
  }
}

TEST_F(NetworkWelcomeTest, TheServerStartsOnceThePlayerHasComeAndOkIsPressed) {
  // Listening on port 0 and closing again finds a port nothing else holds at this moment.
  QTcpServer probe;  // a port that is free now
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const quint16 port = probe.serverPort();
  probe.close();
  Type("Edit5", QString::number(port));

  LanConnection guest;
  OnWaitingDialog([&](TFormWait& wait) {
    auto* ok = wait.findChild<QPushButton*>("Button1");
    // OK stays off until a player has come.
    EXPECT_FALSE(ok->isEnabled());
    guest.SetOwnName("Bob");
    // The guest joins on the loopback, at the port the dialog hosts.
    guest.Join("127.0.0.1", port);
    ASSERT_TRUE(WaitUntil([&] { return ok->isEnabled(); }, kDeadlineMs));
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  ClickOk();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  ASSERT_TRUE(dialog->Result());
  EXPECT_EQ(connection.role(), engine::LanRole::Host);
  EXPECT_EQ(connection.state(), LanConnection::State::NamesExchanged);
  EXPECT_EQ(connection.opponent_name(), "Bob");
  EXPECT_EQ(lan.port, std::to_string(port));
  // The guest sees Ann, not the record's name padded to 20 characters.
  ASSERT_TRUE(WaitUntil([&] { return guest.opponent_name() == "Ann"; }, kDeadlineMs)) << "our name went out";
}

TEST_F(NetworkWelcomeTest, CancellingTheWaitLeavesTheWelcomeOpenForAnotherTry) {
  Choice(MessageId::ClientEntersGame).setChecked(true);
  // The port stays the fixture's 26000.
  Type("Edit4", "127.0.0.1");
  OnWaitingDialog([](TFormWait& wait) { QTest::mouseClick(wait.findChild<QPushButton*>("Button2"), Qt::LeftButton); });
  ClickOk();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->Result());
  EXPECT_EQ(connection.role(), engine::LanRole::Alone) << "the connection closed";
  // The address is stored before the wait begins, so cancelling keeps it.
  EXPECT_EQ(lan.address, "127.0.0.1");
}

}  // namespace
}  // namespace brisknot::net
