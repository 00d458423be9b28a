/*
 * Checks the main menu's icons by clicking them on a window at its menu. Help icons must open
 * their English pages with no notice, and hints must read in full. The other-games icon must list
 * and start a card game found in test-made desktop folders, and the support icon must show the
 * project and copy the program facts. ApplicationFoldersOfTheTest points the XDG data variables at
 * a temporary folder while it lives, so it is built before the window opens the list.
 */
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "dialogs/about/program_facts.h"
#include "shell/main_window/tests/main_window_fixture.h"

namespace brisknot::shell::testing {
namespace {

// The desktop's application folders for the test's own run: one holding a
// card game whose start leaves a file, and an empty system one.
class ApplicationFoldersOfTheTest {
 public:
  // The current values are saved in the initializer, before the constructor body overwrites them.
  ApplicationFoldersOfTheTest()
      : home_(qgetenv("XDG_DATA_HOME")), system_(qgetenv("XDG_DATA_DIRS")) {
    QDir().mkpath(folder_.filePath("home/applications"));
    // An existing but empty system folder keeps the list down to the home entry.
    QDir().mkpath(folder_.filePath("system/applications"));
    qputenv("XDG_DATA_HOME", folder_.filePath("home").toUtf8());
    qputenv("XDG_DATA_DIRS", folder_.filePath("system").toUtf8());
    QFile entry(folder_.filePath("home/applications/patience.desktop"));
    entry.open(QIODevice::WriteOnly);
    // Exec runs touch on Started(), so launching the game leaves a file the test can wait for.
    entry.write(QString("[Desktop Entry]\nType=Application\nName=Patience\nCategories=Game;CardGame;\n"
                        "Exec=touch %1 %U\n").arg(Started()).toUtf8());
  }
  ~ApplicationFoldersOfTheTest() {
    qputenv("XDG_DATA_HOME", home_);
    qputenv("XDG_DATA_DIRS", system_);
  }
  QString Started() const { return folder_.filePath("started"); }

 private:
  // QTemporaryDir removes the folder and the entry when the object is destroyed.
  QTemporaryDir folder_;
  QByteArray home_, system_;
};

template <typename Window = QDialog>
Window* ShownWindow(const TForm1& window, const char* name) {
  auto* shown = window.findChild<Window*>(name);
  // Hidden and absent both give null, which the tests use to see that a window has closed.
  return shown && shown->isVisible() ? shown : nullptr;
}

struct HelpIconCase {
  const char* icon;
  const char* page;
};

class HelpIconTest : public MainWindowTest, public ::testing::WithParamInterface<HelpIconCase> {};

// There is no version for phones: the download icon tells how to join the club from another computer.
TEST_P(HelpIconTest, TheIconOpensItsHelpPage) {
  TForm1& window = WindowAtMenu();
  QTest::mouseClick(window.menu()->findChild<QLabel*>(GetParam().icon), Qt::LeftButton);
  ASSERT_EQ(dialogs_.opened.size(), 1u);
  EXPECT_TRUE(dialogs_.opened[0].toLocalFile().endsWith(GetParam().page)) << dialogs_.opened[0].toString().toStdString();
  // No notice means the help index was found in the current language, so no apology was shown.
  EXPECT_TRUE(dialogs_.notices.empty());
}

INSTANTIATE_TEST_SUITE_P(Icons, HelpIconTest,
                         ::testing::Values(HelpIconCase{"ImHp", "/eng/index.html"},
                                           HelpIconCase{"ImageAdvL2", "/eng/club.html"}),
                         [](const auto& info) { return std::string(info.param.icon); });

// The hints name what an icon opens in full; the account's says whether one is logged in.
TEST_F(MainWindowTest, TheIconHintsAreWhole) {
  TForm1& window = WindowAtMenu();
  EXPECT_EQ(window.menu()->findChild<QLabel*>("ImHp")->toolTip(), "Online-Help");
  EXPECT_EQ(window.menu()->findChild<QLabel*>("ImageAdvR3")->toolTip(), "World-Statistics");
  EXPECT_EQ(window.menu()->findChild<QLabel*>("ImAc")->toolTip(), "You are not logged in to your account!");
}

TEST_F(MainWindowTest, TheOtherGamesIconListsTheCardGamesHereAndAClickStartsOne) {
  ApplicationFoldersOfTheTest folders;
  TForm1& window = WindowAtMenu();
  QTest::mouseClick(window.menu()->findChild<QLabel*>("ImageAdvL1"), Qt::LeftButton);
  QDialog* games = ShownWindow(window, "TFormOtherGames");
  ASSERT_NE(games, nullptr);
  EXPECT_TRUE(games->isModal());
  EXPECT_EQ(sounds_.effects.back(), "WOpenFo");
  auto* list = games->findChild<QListWidget*>("OtherGamesList");
  // Exactly one entry, because the empty system folder adds none.
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "Patience");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  // The game starts as a separate process, so the test polls for its file instead of checking
  // once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(folders.Started()); }));
  // Starting a game also closes the list window.
  EXPECT_EQ(ShownWindow(window, "TFormOtherGames"), nullptr);
}

TEST_F(MainWindowTest, TheSupportIconShowsTheProjectAndCopiesTheFactsForAReport) {
  TForm1& window = WindowAtMenu();
  QTest::mouseClick(window.menu()->findChild<QLabel*>("ImageAdvR1"), Qt::LeftButton);
  QDialog* support = ShownWindow(window, "TFormSupport");
  ASSERT_NE(support, nullptr);
  EXPECT_TRUE(support->findChild<QLabel*>("SupportHome")->text().contains(dialogs::ProjectHome()));
  // Cleared first, so any text found must come from the copy button.
  QGuiApplication::clipboard()->clear();
  QTest::mouseClick(support->findChild<QPushButton*>("SupportCopy"), Qt::LeftButton);
  const QString facts = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(facts.contains("Brisknot " + dialogs::ProgramVersion())) << facts.toStdString();
  EXPECT_TRUE(facts.contains(QString("Window size: %1").arg(int(settings_.Get().windowSize))))
      << facts.toStdString();
  QTest::mouseClick(support->findChild<QPushButton*>("SupportOk"), Qt::LeftButton);
  EXPECT_EQ(ShownWindow(window, "TFormSupport"), nullptr);
}

}  // namespace
}  // namespace brisknot::shell::testing
