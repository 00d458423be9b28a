/*
 * Drives TFormWait over real LanConnections on localhost. The host's dialog goes through a player
 * joining, leaving and joining again. A client's dialog is tried with and without a host to
 * answer, and the host's dialog is closed three ways. Controls are found by the object names
 * BuildControls gives them, and WaitUntil spins the event loop until the socket traffic has
 * reached the dialog.
 */
#include "net/wait_dialog/wait_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include "net/tests/wait_until.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"

namespace brisknot::net {
namespace {

using testing::WaitUntil;
using words::MessageId;

constexpr int kDeadlineMs = 5000;

class WaitDialogTest : public ::testing::Test {
 protected:
  void OpenOver(LanConnection& connection) {
    dialog = std::make_unique<TFormWait>(connection, QImage());
    // The dialog is shown so that isVisible on the labels reflects what ShowPeer set; on a hidden
    // dialog every child reads as invisible.
    dialog->show();
  }
  QLabel& Label(int n) { return *dialog->findChild<QLabel*>(QStringLiteral("Label%1").arg(n)); }
  QPushButton& Ok() { return *dialog->findChild<QPushButton*>("Button1"); }
  QPushButton& Cancel() { return *dialog->findChild<QPushButton*>("Button2"); }
  // Waiting and PeerShown are the two states ShowPeer sets: while waiting, only Cancel is enabled
  // and the peer line is hidden; once a peer is there, only Ok is enabled and the second line is
  // visible.
  bool Waiting() { return !Ok().isEnabled() && Cancel().isEnabled() && !Label(2).isVisible(); }
  bool PeerShown() { return Ok().isEnabled() && !Cancel().isEnabled() && Label(2).isVisible(); }

  LanConnection host;
  LanConnection client;
  std::unique_ptr<TFormWait> dialog;
};

TEST_F(WaitDialogTest, TheHostsOkOpensOnlyWhileAPlayerIsThere) {
  // Port 0 lets the system choose a free port, and ListeningPort reports which one.
  ASSERT_TRUE(host.Host(0));
  OpenOver(host);
  EXPECT_EQ(dialog->windowTitle(), ui::WordText(MessageId::PleaseWait));
  EXPECT_EQ(Label(1).text(), ui::WordText(MessageId::WaitingForPlayers));
  EXPECT_TRUE(Waiting());
  EXPECT_FALSE(Label(3).isVisible());
  EXPECT_FALSE(Label(4).isVisible());

  client.SetOwnName("Bob");
  client.Join("127.0.0.1", host.ListeningPort());
  ASSERT_TRUE(WaitUntil([&] { return PeerShown(); }, kDeadlineMs));
  EXPECT_EQ(Label(2).text(), ui::WordText(MessageId::SecondPlayerConnected));

  // The client leaves before the match: the host waits again and may cancel.
  client.Close();
  // The client's close must reach the host, which hides the peer line and swaps the buttons back.
  ASSERT_TRUE(WaitUntil([&] { return Waiting(); }, kDeadlineMs));

  client.Join("127.0.0.1", host.ListeningPort());
  ASSERT_TRUE(WaitUntil([&] { return PeerShown(); }, kDeadlineMs));
  QTest::mouseClick(&Ok(), Qt::LeftButton);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  // Ok only accepts; unlike Cancel, it leaves the connection open.
  EXPECT_EQ(host.state(), LanConnection::State::NamesExchanged) << "Ok keeps the connection for the match";
}

TEST_F(WaitDialogTest, AClientLeavesTheDialogWhenTheHostAnswers) {
  ASSERT_TRUE(host.Host(0));
  client.Join("127.0.0.1", host.ListeningPort());
  OpenOver(client);
  EXPECT_EQ(Label(1).text(), ui::WordText(MessageId::WaitingForGame));
  EXPECT_TRUE(Waiting());
  // The dialog closes itself through the Joined signal, with no click.
  ASSERT_TRUE(WaitUntil([&] { return !dialog->isVisible(); }, kDeadlineMs));
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(client.state(), LanConnection::State::NamesExchanged);
}

TEST_F(WaitDialogTest, AClientWithoutAHostReadsThatThereAreNoGames) {
  // A port that was free a moment ago: nobody answers there.
  ASSERT_TRUE(host.Host(0));
  // The host listens only to reserve a free port, then closes, so the client's join finds nobody.
  const quint16 port = host.ListeningPort();
  host.Close();
  client.Join("127.0.0.1", port);
  OpenOver(client);
  EXPECT_EQ(Label(1).text(), ui::WordText(MessageId::WaitingForGame));
  ASSERT_TRUE(WaitUntil([&] { return Label(1).text() == ui::WordText(MessageId::NoAccessibleGames); }, kDeadlineMs));
  // No peer came, so the buttons stay as they were while waiting.
  EXPECT_TRUE(Waiting()) << "only Cancel is left";
  QTest::mouseClick(&Cancel(), Qt::LeftButton);
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  // Cancel closes the client's connection, which leaves it alone.
  EXPECT_EQ(client.role(), engine::LanRole::Alone);
}

struct CloseWay {
  const char* name;
  // Closes the dialog one way; the Cancel button is passed in for the way that clicks it.
  std::function<void(TFormWait&, QPushButton& cancel)> close;
};

class WaitDialogCloseTest : public WaitDialogTest, public ::testing::WithParamInterface<CloseWay> {};

TEST_P(WaitDialogCloseTest, StopsListening) {
  ASSERT_TRUE(host.Host(0));
  const quint16 port = host.ListeningPort();
  OpenOver(host);
  GetParam().close(*dialog, Cancel());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(host.state(), LanConnection::State::Idle);
  // The port is free again: nothing listens there any more.
  QTcpServer probe;
  // Listening again on the same port works only if closing the dialog stopped the host's listener.
  EXPECT_TRUE(probe.listen(QHostAddress::Any, port));
}

// The last argument names each instance after CloseWay::name, so failures read as Cancel, CloseBox
// or Escape.
INSTANTIATE_TEST_SUITE_P(
    Ways, WaitDialogCloseTest,
    ::testing::Values(CloseWay{"Cancel", [](TFormWait&, QPushButton& cancel) {
                                 QTest::mouseClick(&cancel, Qt::LeftButton);
                               }},
                      CloseWay{"CloseBox", [](TFormWait& dialog, QPushButton&) { dialog.close(); }},
                      CloseWay{"Escape", [](TFormWait& dialog, QPushButton&) { QTest::keyClick(&dialog, Qt::Key_Escape); }}),
    [](const ::testing::TestParamInfo<CloseWay>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brisknot::net
