#include "online/tour_lobby/tour_lobby.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "net/tests/wait_until.h"
#include "online/club/tournament_requests.h"
#include "online/standings/tests/markup_club.h"
#include "online/tour_top10/tour_top10_window.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/resource_sources.h"
#include "settings/store/settings_store.h"
#include "tools/lanbot/tests/tour_club.h"
#include "ui/plain_text/tests/markup_labels.h"
#include "ui/text/word_text.h"
#include "ui/window_design/look.h"

namespace brisknot::online {
namespace {

using lanbot::testing::TourClub;
using net::testing::WaitUntil;
using words::MessageId;

constexpr int kDeadlineMs = 20000;

class TourLobbyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { club_ = new TourClub; }
  static void TearDownTestSuite() {
    delete club_;
    club_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(club_->Started());
    link_ = std::make_unique<club::ClubLink>(*club::AddressesOf(club_->BaseUrl()));
  }

  // The lobby of a fresh member, shown.
  std::unique_ptr<TFTour> OpenLobby(const std::string& base_url) {
    club::TQelUser user;
    user.Nick = club_->NewMember("Lobby");
    user.Pw = TourClub::kPassword;
    user.City = "Moscow";
    user.Country1 = "Russia";
    user.Sex = 'M';
    lobby_link_ = std::make_unique<club::ClubLink>(*club::AddressesOf(base_url));
    TourLobbyHost host{design_, *lobby_link_, user, relay_, table_link_,
                       [this](std::string_view name) { sounds_.emplace_back(name); },
                       [this](const QString& text) { notices_ << text; }, world_top_ten_};
    auto lobby = std::make_unique<TFTour>(host);
    lobby->show();
    return lobby;
  }

  // A bot already waiting in seat 1 of `table`.
  std::unique_ptr<lanbot::TourBot> BotWaitingAt(int table) {
    auto bot = club_->Bot(club_->NewMember("Waiting"), table, 1);
    bot->Start();
    EXPECT_TRUE(WaitUntil([&] { return bot->connection().state() == relay::RelayConnection::State::Connected; },
                          kDeadlineMs));
    return bot;
  }

  // The server lamp shows `picture` of the built-in set with `hint`.
  static void ExpectServerIcon(const TFTour& lobby, const char* picture, MessageId hint) {
    const auto* icon = lobby.findChild<QLabel*>("TourServerIcon");
    ASSERT_NE(icon, nullptr);
    const QImage expected = resources::DecodePicture(resources::BuiltInSet(), picture);
    ASSERT_FALSE(expected.isNull()) << picture;
    EXPECT_EQ(icon->pixmap().toImage().convertToFormat(expected.format()), expected) << picture;
    EXPECT_EQ(icon->toolTip(), ui::WordText(hint));
  }

  static TourClub* club_;
  settings::SettingsStore store_;
  // The graphics library the art build makes, for the decorated look.
  resources::ResourceSources sources_{&resources::BuiltInSet(), {LIBRARY_DIR}};
  std::function<void(QWidget*)> world_top_ten_;
  QWidget* world_top_ten_over_ = nullptr;
  ui::DesignHost design_{store_, sources_, [](const QString&) {}};
  std::unique_ptr<club::ClubLink> link_;
  std::unique_ptr<club::ClubLink> lobby_link_;
  relay::RelayConnection relay_;
  relay::RelayTableLink table_link_{relay_};
  std::vector<std::string> sounds_;
  QStringList notices_;
};
TourClub* TourLobbyTest::club_ = nullptr;

TEST_F(TourLobbyTest, TablesShowWhoSitsWhereAndTheirRules) {
  const auto bot = BotWaitingAt(3);
  const auto lobby = OpenLobby(club_->BaseUrl());
  EXPECT_TRUE(lobby->SeatButton(3, 1)->text().endsWith(" : 0")) << qPrintable(lobby->SeatButton(3, 1)->text());
  EXPECT_FALSE(lobby->SeatButton(3, 1)->isEnabled());
  EXPECT_EQ(lobby->SeatButton(3, 2)->text(), ui::WordText(MessageId::TakeThePlaceOf));
  EXPECT_TRUE(lobby->SeatButton(3, 2)->isEnabled());
  EXPECT_EQ(lobby->SeatButton(4, 2)->text(), ui::WordText(MessageId::Free));
  EXPECT_FALSE(lobby->SeatButton(4, 2)->isEnabled());
  const auto* table6 = lobby->findChild<QPushButton*>("TourTable6");
  ASSERT_NE(table6, nullptr);
  EXPECT_EQ(table6->toolTip(), ui::WordText(MessageId::Rules) + ": " + ui::WordText(MessageId::Oklahoma));
  // Every table says its rules; the waiting bot's table is named as one to join.
  EXPECT_EQ(table6->text(), "\u2116 6 \u00b7 " + ui::WordText(MessageId::Oklahoma));
  EXPECT_EQ(lobby->findChild<QPushButton*>("TourTable10")->text(), "\u2116 10 \u00b7 " + ui::WordText(MessageId::Straight));
  const auto* waiting = lobby->findChild<QLabel*>("TourWaiting");
  ASSERT_NE(waiting, nullptr);
  EXPECT_EQ(waiting->text(), ui::WordText(MessageId::WaitingForOpponent) + ":\n\u2116 3 \u00b7 " +
                                 ui::WordText(MessageId::Classic));
  ExpectServerIcon(*lobby, "GTourOn", MessageId::ServerOn);
  bot->Stop();
}

TEST_F(TourLobbyTest, HoldingASeatLocksTheLobbyUntilItIsFreed) {
  const auto lobby = OpenLobby(club_->BaseUrl());
  QTest::mouseClick(lobby->SeatButton(5, 1), Qt::LeftButton);
  ASSERT_EQ(lobby->held().table, 5);
  EXPECT_EQ(lobby->SeatButton(5, 1)->text(), ui::WordText(MessageId::LogOff));
  EXPECT_TRUE(lobby->SeatButton(5, 1)->isEnabled());
  EXPECT_FALSE(lobby->SeatButton(6, 1)->isEnabled());
  EXPECT_FALSE(lobby->CloseButton()->isEnabled());
  EXPECT_FALSE(lobby->TopTenButton()->isEnabled());
  QTest::keyClick(lobby.get(), Qt::Key_Escape);
  EXPECT_TRUE(lobby->isVisible()) << "the window stays while a seat is held";
  QTest::mouseClick(lobby->SeatButton(5, 1), Qt::LeftButton);
  EXPECT_FALSE(lobby->held().Any());
  EXPECT_EQ(club::ReadSeat(*link_, 5, 1).client.Nick, "X") << "the seat is free on the server";
  EXPECT_TRUE(lobby->CloseButton()->isEnabled());
  QTest::mouseClick(lobby->CloseButton(), Qt::LeftButton);
  EXPECT_FALSE(lobby->isVisible());
}

TEST_F(TourLobbyTest, TakingTheSeatOppositeABotStartsTheGameAndClosesTheLobby) {
  const std::string waiting = club_->NewMember("Waiting");
  auto bot = club_->Bot(waiting, 7, 1);
  bot->Start();
  ASSERT_TRUE(WaitUntil([&] { return bot->connection().state() == relay::RelayConnection::State::Connected; },
                        kDeadlineMs));
  const auto lobby = OpenLobby(club_->BaseUrl());
  QTest::mouseClick(lobby->SeatButton(7, 2), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return !lobby->isVisible(); }, kDeadlineMs));
  EXPECT_EQ(lobby->result(), QDialog::Accepted);
  EXPECT_TRUE(table_link_.dealt());
  EXPECT_EQ(lobby->opponent(), waiting);
  bot->Stop();
}

// A partner who sits down and connects at once is dealt to before the lobby
// reads the tables again: his name still comes to the table.
TEST_F(TourLobbyTest, APartnerWhoSitsDownAfterUsIsKnownByName) {
  const auto lobby = OpenLobby(club_->BaseUrl());
  QTest::mouseClick(lobby->SeatButton(8, 1), Qt::LeftButton);
  ASSERT_EQ(lobby->held().table, 8);
  const std::string partner = club_->NewMember("Partner");
  auto bot = club_->Bot(partner, 8, 2);
  bot->Start();
  ASSERT_TRUE(WaitUntil([&] { return !lobby->isVisible(); }, kDeadlineMs));
  EXPECT_EQ(lobby->result(), QDialog::Accepted);
  EXPECT_EQ(lobby->opponent(), partner);
  bot->Stop();
}

TEST_F(TourLobbyTest, TopTenOpensTheTournamentsTopTenOverTheLobby) {
  const auto lobby = OpenLobby(club_->BaseUrl());
  // The window asks the club while it is built; it is looked at once it waits for the player.
  bool opened = false;
  QWidget* over = nullptr;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* top_ten = dynamic_cast<TFormTourTop10*>(QApplication::activeModalWidget());
    if (!top_ten) return;
    opened = true;
    over = top_ten->parentWidget();
    top_ten->close();
  });
  watch.start(5);
  QTest::mouseClick(lobby->TopTenButton(), Qt::LeftButton);
  EXPECT_TRUE(opened);
  EXPECT_EQ(over, lobby.get());
}

TEST_F(TourLobbyTest, InTheDecoratedLookTopTenOpensTheWorldTopTensTournamentView) {
  store_.Change([](settings::Settings& s) { ui::StoreLook(s, ui::WindowLook::kPurple); });
  world_top_ten_ = [this](QWidget* over) { world_top_ten_over_ = over; };
  const auto lobby = OpenLobby(club_->BaseUrl());
  ASSERT_EQ(ui::LookOf(store_.Get()), ui::WindowLook::kPurple) << "the lobby's decorated pictures are in the library";
  QTest::mouseClick(lobby->TopTenButton(), Qt::LeftButton);
  EXPECT_EQ(world_top_ten_over_, lobby.get());
}

TEST_F(TourLobbyTest, ADeadClubShowsEverySeatOff) {
  const auto lobby = OpenLobby("http://127.0.0.1:1");
  for (int table = 1; table <= kTourTables; ++table) {
    EXPECT_EQ(lobby->SeatButton(table, 2)->text(), ui::WordText(MessageId::ServerOff)) << table;
    EXPECT_FALSE(lobby->SeatButton(table, 1)->isEnabled()) << table;
  }
  const auto* welcome = lobby->findChild<QLabel*>("TourWelcome");
  ASSERT_NE(welcome, nullptr);
  EXPECT_EQ(welcome->text(), ui::WordText(MessageId::NoConnect));
  ExpectServerIcon(*lobby, "GTourOff", MessageId::ServerOff);
  EXPECT_TRUE(lobby->CloseButton()->isEnabled());
}

// The lobby of a member whose nick and city are markup, at a club whose
// welcome and seats are markup too.
TEST(TourLobbyMarkupTest, TheClubsAndTheMembersMarkupShowsAsText) {
  const testing::MarkupClub club;
  ASSERT_TRUE(club.Started());
  const auto link = club.Link();
  settings::SettingsStore store;
  const resources::ResourceSources sources{&resources::BuiltInSet(), {}};
  relay::RelayConnection relay;
  relay::RelayTableLink table_link{relay};
  club::TQelUser user;
  user.Nick = testing::MarkupClub::kNick;
  user.City = testing::MarkupClub::kCity;
  TourLobbyHost host{{store, sources, [](const QString&) {}}, *link, user, relay, table_link,
                     [](std::string_view) {}, [](const QString&) {}, {}};
  TFTour lobby(host);
  lobby.show();
  EXPECT_EQ(lobby.findChild<QLabel*>("TourWelcome")->text(), testing::MarkupClub::kWelcome);
  EXPECT_TRUE(lobby.SeatButton(2, 1)->text().startsWith(testing::MarkupClub::kNick));
  const QString own = lobby.findChild<QLabel*>("TourOwnPanel")->text();
  EXPECT_TRUE(own.contains(testing::MarkupClub::kNick) && own.contains(testing::MarkupClub::kCity)) << own.toStdString();
  EXPECT_EQ(ui::testing::LabelsRenderingMarkup(lobby), "");
}

}  // namespace
}  // namespace brisknot::online
