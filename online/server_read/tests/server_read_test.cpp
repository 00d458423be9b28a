#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <chrono>

#include "online/club/exchange.h"
#include "online/club/games_requests.h"
#include "online/club/tests/club_fixture.h"
#include "online/passport_window/passport_window.h"
#include "online/server_read/server_read_window.h"
#include "online/standings/standings_list.h"
#include "online/standings/tests/known_results_window_test.h"
#include "online/standings/tests/markup_club.h"
#include "online/validation/tests/type_text.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/library_search.h"
#include "ui/window_design/look.h"
#include "resources/runtime/resource_sources.h"
#include "addons/tests/misbehaving_peer.h"
#include "ui/plain_text/tests/markup_labels.h"
#include "ui/text/word_text.h"

namespace brisknot::online {
namespace {

using words::MessageId;

// A local club file's top ten, or a file that cannot be read.
class LocalClubs : public LocalTopTens {
 public:
  std::optional<std::array<std::string, 10>> Lines(TopTenView club) override {
    if (club == TopTenView::kLocalNetwork) return std::nullopt;
    std::array<std::string, 10> lines;
    lines.fill(std::string(20, ' ') + "     0");
    lines[0] = "Hugo                   640";
    return lines;
  }
};

QStringList Nicks(const StandingsList& list) {
  QStringList nicks;
  for (const StandingRow& row : list.rows()) nicks << row.nick;
  return nicks;
}

QStringList Values(const StandingsList& list) {
  QStringList values;
  for (const StandingRow& row : list.rows()) values << row.value;
  return values;
}

using testing::KnownResultsClub;

class ServerReadTest : public testing::KnownResultsWindowTest<TFormServerRead> {
 protected:
  TFormServerRead& Open(club::ClubLink& link, TopTenView view, std::optional<TableName> account = std::nullopt,
                        std::chrono::milliseconds refreshDelay = std::chrono::seconds(10)) {
    return Show(std::make_unique<TFormServerRead>(
        ServerReadHost{Design(), link, local_, std::move(account), refreshDelay}, view));
  }
  StandingsList& Top() { return Find<StandingsList>("TopTenList"); }
  StandingsList& Own() { return Find<StandingsList>("TopTenOwnList"); }
  QString Games() { return Find<QLabel>("TopTenGames").text(); }
  void ClickTab(int index) {
    QTabBar& tabs = Find<QTabBar>("TopTenTabs");
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(index).center());
  }
  void Click(const char* button) { QTest::mouseClick(&Find<QPushButton>(button), Qt::LeftButton); }

  LocalClubs local_;
};

// The three tabs of the plain looks, clicked one after the other.
TEST_F(ServerReadTest, TabsShowEachResultsTableWithItsCountAndOwnResults) {
  auto link = KnownResultsClub::Link();
  TFormServerRead& window = Open(*link, TopTenView::kWindowsScore, TableName{"Dora", "Oslo"});
  struct Tab {
    TopTenView view;
    QStringList nicks, values, homes;
    QString games;
    QStringList ownValues;
  };
  const Tab tabs[] = {
      {TopTenView::kWindowsScore, {"Ann", "Bob", "Incognito", "Incognito"}, {"420", "300", "120", "50"},
       {"Oslo", "Rome", "Moscow", "Moscow"}, "4", {"120", "50"}},
      {TopTenView::kAndroidScore, {"Chen"}, {"77"}, {"Beijing, China"}, "1", {}},
      {TopTenView::kAccountScore, {"Dora"}, {"900"}, {"Oslo, Norway"}, "1", {"900"}},
  };
  for (int index = 0; index < 3; ++index) {
    const Tab& tab = tabs[index];
    ClickTab(index);
    SCOPED_TRACE(int(tab.view));
    EXPECT_EQ(window.view(), tab.view);
    EXPECT_EQ(Find<QLabel>("TopTenTitle").text(), ui::WordText(TitleOf(tab.view)));
    EXPECT_EQ(Nicks(Top()), tab.nicks);
    EXPECT_EQ(Values(Top()), tab.values);
    QStringList homes;
    for (const StandingRow& row : Top().rows()) homes << row.home;
    EXPECT_EQ(homes, tab.homes);
    EXPECT_EQ(Top().rows().front().place, 1);
    EXPECT_EQ(Games(), ui::WordText(MessageId::NumberOfGames) + ": " + tab.games);
    EXPECT_EQ(Values(Own()), tab.ownValues);
  }
  // Each tab wears the built-in picture of its table.
  const char* pictures[] = {"Windows", "Android", "Account48"};
  for (int index = 0; index < 3; ++index) {
    const QImage picture = resources::DecodePicture(resources::BuiltInSet(), pictures[index]);
    ASSERT_FALSE(picture.isNull()) << pictures[index];
    EXPECT_EQ(Find<QTabBar>("TopTenTabs").tabIcon(index).pixmap(picture.size()).toImage().convertToFormat(picture.format()),
              picture)
        << pictures[index];
  }
  // The Windows table flags its players' countries; the others name them.
  ClickTab(0);
  EXPECT_EQ(Top().rows()[0].country, (CountryCode{1, 35}));
  EXPECT_EQ(Top().rows()[0].sex, 'W');
}

struct OtherView {
  TopTenView view;
  QStringList nicks, values;
};

class ServerReadViewTest : public ServerReadTest, public ::testing::WithParamInterface<OtherView> {};

TEST_P(ServerReadViewTest, ViewListsItsStandings) {
  auto link = KnownResultsClub::Link();
  Open(*link, GetParam().view);
  EXPECT_EQ(Nicks(Top()), GetParam().nicks);
  EXPECT_EQ(Values(Top()), GetParam().values);
  EXPECT_TRUE(Find<QLabel>("TopTenGames").isHidden());
  EXPECT_TRUE(Own().isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Views, ServerReadViewTest,
    ::testing::Values(OtherView{TopTenView::kAccountRating, {"Dora", "Egon"}, {"12,500", "3,277"}},
                      OtherView{TopTenView::kTournament, {"Finn", "Gala"}, {"300", "-300"}},
                      OtherView{TopTenView::kLocalComputer,
                                {"Hugo", "", "", "", "", "", "", "", "", ""},
                                {"640", "0", "0", "0", "0", "0", "0", "0", "0", "0"}}));

TEST_F(ServerReadTest, TournamentKindsOrderByRatingAndGames) {
  auto link = KnownResultsClub::Link();
  Open(*link, TopTenView::kTournament);
  EXPECT_TRUE(Find<QWidget>("TopTenTourKinds").isVisible());
  Click("TopTenKind_r");
  EXPECT_EQ(Nicks(Top()), (QStringList{"Finn", "Gala"}));
  EXPECT_EQ(Values(Top()), (QStringList{"1540", "1460"}));
  Click("TopTenKind_k");
  EXPECT_EQ(Nicks(Top()), (QStringList{"Gala", "Finn"}));
  EXPECT_EQ(Values(Top()), (QStringList{"12", "4"}));
}

TEST_F(ServerReadTest, UnreadableClubFileIsSaidSo) {
  auto link = KnownResultsClub::Link();
  Open(*link, TopTenView::kLocalNetwork);
  EXPECT_TRUE(Top().rows().empty());
  EXPECT_EQ(Top().message(), ui::WordText(MessageId::IncorrectFile));
}

// The refresh button shows only once the delay after a load has passed; a
// click reads the lists afresh and hides it again.
TEST_F(ServerReadTest, RefreshAppearsAfterTheDelayAndReloads) {
  auto link = KnownResultsClub::Link();
  Open(*link, TopTenView::kAndroidScore, std::nullopt, std::chrono::milliseconds(50));
  QPushButton& refresh = Find<QPushButton>("TopTenRefresh");
  EXPECT_TRUE(refresh.isHidden());
  QTRY_VERIFY(refresh.isVisible());
  club::GameResult result;
  result.gid = club::kGidMobileResults;
  result.nick = "Ivo";
  result.city = "Prague";
  result.country = "Czech_Republic";
  result.score = 99;
  result.r7 = "M";
  result.r9 = result.r10 = "#";
  ASSERT_TRUE(club::WriteResult(*link, result));
  Click("TopTenRefresh");
  EXPECT_TRUE(refresh.isHidden());
  EXPECT_EQ(Nicks(Top()), (QStringList{"Ivo", "Chen"}));
  QTRY_VERIFY(refresh.isVisible());
}

// "My Passport" edits the name the Windows table's own results are read for.
TEST_F(ServerReadTest, PassportChangesTheOwnResults) {
  auto link = KnownResultsClub::Link();
  Open(*link, TopTenView::kWindowsScore);
  EXPECT_EQ(Values(Own()), (QStringList{"120", "50"}));
  EXPECT_EQ(Own().rows()[0].place, 3);
  QTimer::singleShot(0, [] {
    auto* passport = dynamic_cast<TFormServerInfo*>(QApplication::activeModalWidget());
    ASSERT_NE(passport, nullptr);
    for (const auto& [field, text] : {std::pair{"PassportNick", "Ann"}, std::pair{"PassportCity", "Oslo"}}) {
      auto* edit = passport->findChild<QLineEdit*>(field);
      edit->setFocus();
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(edit, Qt::Key_Backspace);
      testing::TypeText(edit, text);
    }
    QTest::mouseClick(passport->findChild<QPushButton*>("PassportOk"), Qt::LeftButton);
  });
  Click("TopTenPassport");
  EXPECT_EQ(store_.Get().nick, "Ann");
  ASSERT_EQ(Own().rows().size(), 1u);
  EXPECT_EQ(Own().rows()[0].place, 1);  // Ann's 420 leads the table
  EXPECT_EQ(Values(Own()), QStringList{"420"});
}

struct DeadServer {
  const char* name;
  bool silent;
};

class DeadServerTest : public ServerReadTest, public ::testing::WithParamInterface<DeadServer> {};

// A closed port and a server that never answers: "No Connect" wherever the
// club would have answered, after one request's time at most.
TEST_P(DeadServerTest, ViewSaysNoConnect) {
  std::optional<addons::testing::MisbehavingPeer> silent;
  if (GetParam().silent) silent.emplace();
  club::ClubLink link(club::testing::LoopbackClub(silent ? silent->port() : addons::testing::ClosedPort()));
  const auto start = std::chrono::steady_clock::now();
  Open(link, TopTenView::kWindowsScore);
  EXPECT_LT(std::chrono::steady_clock::now() - start, club::kExchangeLimit + std::chrono::seconds(2));
  const QString noConnect = ui::WordText(MessageId::NoConnect);
  EXPECT_EQ(Top().message(), noConnect);
  EXPECT_EQ(Own().message(), noConnect);
  EXPECT_EQ(Games(), ui::WordText(MessageId::NumberOfGames) + ": " + noConnect);
}

INSTANTIATE_TEST_SUITE_P(Dead, DeadServerTest,
                         ::testing::Values(DeadServer{"closed", false}, DeadServer{"silent", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerReadTest, EveryClubViewShowsMarkupAsText) {
  using testing::MarkupClub;
  const MarkupClub club;
  ASSERT_TRUE(club.Started());
  auto link = club.Link();
  for (const TopTenView view : {TopTenView::kAccountRating, TopTenView::kAccountScore, TopTenView::kWindowsScore,
                                TopTenView::kAndroidScore, TopTenView::kTournament}) {
    SCOPED_TRACE(int(view));
    TFormServerRead& window = Open(*link, view, TableName{MarkupClub::kNick, MarkupClub::kCity});
    ASSERT_FALSE(Top().rows().empty());
    const char* first = view == TopTenView::kAccountRating ? MarkupClub::kPresident : MarkupClub::kNick;
    EXPECT_EQ(Top().rows().front().nick, first);
    EXPECT_TRUE(Top().rows().front().home.startsWith(MarkupClub::kCity));
    EXPECT_EQ(ui::testing::LabelsRenderingMarkup(window), "");
  }
}

}  // namespace
}  // namespace brisknot::online

namespace brisknot::online {
namespace {

// The tabs say where the results come from, not which system made them.
TEST_F(ServerReadTest, TheEditionsTabsAreNamedForComputersAndPhones) {
  auto link = KnownResultsClub::Link();
  Open(*link, TopTenView::kWindowsScore);
  const QTabBar& tabs = Find<QTabBar>("TopTenTabs");
  EXPECT_EQ(tabs.tabText(0), ui::WordText(MessageId::FromComputers));
  EXPECT_EQ(tabs.tabText(1), ui::WordText(MessageId::FromPhones));
  const auto viewButton = [this](TopTenView view) -> QPushButton& {
    return Find<QPushButton>(QString("TopTenView%1").arg(int(view)).toUtf8().constData());
  };
  EXPECT_EQ(viewButton(TopTenView::kWindowsScore).text(), ui::WordText(MessageId::FromComputers));
  EXPECT_EQ(viewButton(TopTenView::kAndroidScore).text(), ui::WordText(MessageId::FromPhones));
}

// In the decorated look a click on a view button marks that view alone:
// no neighbour is left wearing the focus mark.
TEST_F(ServerReadTest, AClickedViewButtonLeavesNoNeighbourMarked) {
  sources_ = {&resources::BuiltInSet(), resources::LibrarySearchFolders()};
  store_.Change([](settings::Settings& s) { ui::StoreLook(s, ui::WindowLook::kPurple); });
  auto link = KnownResultsClub::Link();
  TFormServerRead& window = Open(*link, TopTenView::kWindowsScore);
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_TRUE(Find<QWidget>("TopTenViewButtons").isVisible());
  for (const TopTenView view : {TopTenView::kAccountRating, TopTenView::kTournament, TopTenView::kAndroidScore}) {
    SCOPED_TRACE(int(view));
    auto& button = Find<QPushButton>(QString("TopTenView%1").arg(int(view)).toUtf8().constData());
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(window.view(), view);
    EXPECT_FALSE(button.isEnabled());
    for (auto* other : Find<QWidget>("TopTenViewButtons").findChildren<QPushButton*>())
      EXPECT_FALSE(other->hasFocus()) << other->objectName().toStdString();
  }
}

}  // namespace
}  // namespace brisknot::online
