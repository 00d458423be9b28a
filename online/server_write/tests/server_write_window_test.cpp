#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "online/club/games_requests.h"
#include "online/club/tests/club_fixture.h"
#include "online/server_write/server_write_window.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/resource_sources.h"
#include "addons/tests/misbehaving_peer.h"
#include "ui/plain_text/tests/markup_labels.h"

namespace brisknot::online {
namespace {

using club::testing::ClubServerTest;
using club::testing::LoopbackClub;

class ServerWriteTest : public ClubServerTest {
 protected:
  void Passport(const std::string& nick, const std::string& city) {
    store_.Change([&](settings::Settings& s) {
      s.nick = nick;
      s.city = city;
      s.country = "1-007";
      s.sex = 'W';
    });
  }
  ui::DesignHost Host() { return {store_, sources_, [this](const QString& text) { notices_ << text; }}; }
  static QPushButton* SendOf(const TFormServerWrite& window) {
    return window.findChild<QPushButton*>("ServerWriteSend");
  }
  static QLabel* PlaceOf(const TFormServerWrite& window) { return window.findChild<QLabel*>("ServerWritePlace"); }

  settings::SettingsStore store_;
  const resources::ResourceSources sources_{&resources::BuiltInSet(), {}};
  QStringList notices_;
};

// A Passport file written by hand may hold markup.
TEST_F(ServerWriteTest, AMarkupPassportShowsAsText) {
  Passport(ui::testing::kHeadingMarkup.toStdString(), ui::testing::kRedMarkup.toStdString());
  auto link = Link();
  TFormServerWrite window(Host(), *link, 4321);
  window.show();
  EXPECT_EQ(window.findChild<QLabel*>("ServerWriteName")->text(), ui::testing::kHeadingMarkup);
  EXPECT_EQ(window.findChild<QLabel*>("ServerWriteCity")->text(), ui::testing::kRedMarkup);
  EXPECT_EQ(ui::testing::LabelsRenderingMarkup(window), "");
}

TEST_F(ServerWriteTest, TheScoreIsSentOnceAndItsPlaceShown) {
  Passport("Walker", "Riga");
  auto link = Link();
  TFormServerWrite window(Host(), *link, 4321);
  window.show();
  EXPECT_EQ(window.windowTitle(), "World Top Ten");
  EXPECT_EQ(window.findChild<QLabel*>("ServerWriteName")->text(), "Walker");
  EXPECT_EQ(window.findChild<QLabel*>("ServerWriteCity")->text(), "Riga");
  const QImage woman = resources::DecodePicture(resources::BuiltInSet(), "FaceWoman16");
  ASSERT_FALSE(woman.isNull());
  EXPECT_EQ(window.findChild<QLabel*>("ServerWriteFace")->pixmap().toImage().convertToFormat(woman.format()), woman);
  EXPECT_EQ(window.findChild<QLabel*>("ServerWriteScore")->text(), "4321");
  EXPECT_FALSE(PlaceOf(window)->isVisible());
  ASSERT_TRUE(SendOf(window)->isEnabled());

  QTest::mouseClick(SendOf(window), Qt::LeftButton);
  ASSERT_TRUE(window.place());
  EXPECT_TRUE(PlaceOf(window)->isVisible());
  EXPECT_EQ(PlaceOf(window)->text(), QString::number(*window.place()));
  EXPECT_FALSE(SendOf(window)->isEnabled());
  EXPECT_TRUE(notices_.isEmpty());

  // The club holds it under the Passport.
  const club::TopTenRead own = club::ReadOwnResults(*link, club::kGidResults, "Walker", "Riga");
  ASSERT_TRUE(own.ok);
  EXPECT_EQ(own.entries[0].Nick, "Walker");
  EXPECT_EQ(own.entries[0].Score, 4321);
}

TEST_F(ServerWriteTest, SendWaitsForAValidPassport) {
  struct Case {
    const char* nick;
    const char* city;
    bool sendable;
  };
  for (const Case& c : {Case{"", "Riga", false}, Case{"Walker", "", false}, Case{"Ходок", "Рига", true}}) {
    Passport(c.nick, c.city);
    auto link = Link();
    TFormServerWrite window(Host(), *link, 10);
    EXPECT_EQ(SendOf(window)->isEnabled(), c.sendable) << c.nick << "/" << c.city;
  }
}

TEST_F(ServerWriteTest, AfterThePassportOnlyALatinNameIsSent) {
  Passport("Ходок", "Riga");
  auto link = Link();
  TFormServerWrite window(Host(), *link, 10);
  window.show();
  ASSERT_TRUE(SendOf(window)->isEnabled());
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  QTest::mouseClick(window.findChild<QPushButton*>("ServerWritePassport"), Qt::LeftButton);
  EXPECT_FALSE(SendOf(window)->isEnabled());
}

// A closed port, and a club that takes the request and never answers.
TEST_F(ServerWriteTest, ADeadClubIsToldAndSendStaysOn) {
  Passport("Walker", "Riga");
  addons::testing::MisbehavingPeer silent;
  for (const int port : {addons::testing::ClosedPort(), silent.port()}) {
    notices_.clear();
    club::ClubLink dead(LoopbackClub(port));
    TFormServerWrite window(Host(), dead, 77);
    window.show();
    QTest::mouseClick(SendOf(window), Qt::LeftButton);
    EXPECT_FALSE(window.place());
    EXPECT_EQ(notices_, QStringList{"Unable to write the result of the game!"});
    EXPECT_TRUE(SendOf(window)->isEnabled());
    EXPECT_FALSE(PlaceOf(window)->isVisible());
  }
}

}  // namespace
}  // namespace brisknot::online
