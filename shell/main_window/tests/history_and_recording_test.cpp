/*
 * Checks what a finished match leaves behind. The MatchHistory fixture starts a new player's match
 * from the menu, plays it to the end, keeps its deal count and difference, then leaves for the
 * menu, which is when the history line is written and the screen shows a wait banner. BannerWatch
 * filters every event in the application and collects the accessible names of wait banners as they
 * are shown. Other tests turn on GIF saving through the settings before the match and count one
 * file per deal. FinishedMatchRecord and ScreenIsReadable are also checked on their own.
 */
#include <QApplication>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <regex>

#include "history/files/history_file.h"
#include "gif/tests/gif_reading.h"
#include "platform/atomic_file.h"
#include "shell/matches/match_history.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "ui/button/qel_cards_button.h"

namespace brisknot::shell::testing {
namespace {

namespace fs = std::filesystem;

void ExitToMenu(TForm1& window) {
  for (auto* button : window.table()->findChildren<button::TQelCardsButton*>())
    if (button->text() == "Exit to menu" && button->isEnabled()) return QTest::mouseClick(button, Qt::LeftButton);
  ADD_FAILURE() << "no enabled \"Exit to menu\"";
}

// The texts of the wait banners shown while it watches.
class BannerWatch : public QObject {
 public:
  BannerWatch() { QCoreApplication::instance()->installEventFilter(this); }
  QStringList shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // ShowToParent arrives each time a widget becomes visible within its parent, so a banner shown
    // twice is counted twice.
    if (event->type() == QEvent::ShowToParent && watched->objectName() == "WaitBanner")
      shown << static_cast<QWidget*>(watched)->accessibleName();
    // Returning false lets every event go on to its target unchanged.
    return false;
  }
};

class MatchHistory : public MainWindowTest {
 protected:
  // A new player's match against the computer, played to its end and left;
  // `atMenu` changes the settings read at start-up.
  TForm1& PlayOneMatch(const std::function<void(settings::Settings&)>& atMenu = [](settings::Settings&) {}) {
    TForm1& window = WindowAtMenu();
    // The settings are changed after the menu is up but before the match starts.
    settings_.Change(atMenu);
    QTest::mouseClick(window.menu()->NewPlayerButton(), Qt::LeftButton);
    EXPECT_EQ(window.screen(), Screen::kTable);
    PlayMatchToTheEnd(window);
    // Kept here because leaving the table ends the game object's use; the tests compare them
    // against the written record.
    deals_ = window.game()->state().deal_counter;
    difference_ = window.game()->state().match_difference;
    ExitToMenu(window);
    EXPECT_EQ(window.screen(), Screen::kMenu);
    return window;
  }

  int deals_ = 0;
  int difference_ = 0;
};

TEST_F(MatchHistory, AFinishedMatchJoinsTheHistoryAndTheMenuShowsIt) {
  const BannerWatch banners;
  TForm1& window = PlayOneMatch();
  EXPECT_EQ(banners.shown, QStringList{"Please, wait..."}) << "while the match is written";
  EXPECT_EQ(window.findChild<QWidget*>("WaitBanner"), nullptr);
  const auto records = history::ReadHistoryRecords(
      platform::ReadWholeFile(history::HistoryFilePath(Folder() / "History", 1)).value_or(""));
  ASSERT_TRUE(records.has_value());
  ASSERT_EQ(records->size(), 1u);
  const std::string& line = records->front();
  // The record has fixed columns: 15 characters of time and date, a name padded to 51, a deal
  // count of 3 (66 to 68), a difference of 10 (69 to 78), a further 10-character field, then at 89
  // the game-type letter and nine '#'.
  EXPECT_EQ(line.substr(15, 51), "Tester" + std::string(45, ' '));
  EXPECT_EQ(line.substr(66, 3), QString::number(deals_).rightJustified(3).toStdString());
  EXPECT_EQ(line.substr(69, 10), QString::number(difference_).rightJustified(10).toStdString());
  EXPECT_EQ(line.substr(89, 10), "L#########");
  EXPECT_TRUE(dialogs_.errors.empty());

  QStringList shown;
  // A zero timer fires inside the modal history dialog's own event loop, so it can read the dialog
  // and close it with Escape, which lets the click below return.
  QTimer::singleShot(0, [&shown] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    shown << dialog->objectName();
    auto* list = dialog->findChild<QListWidget*>("HistoryFiles");
    auto* grid = dialog->findChild<QTableWidget*>("HistoryGrid");
    // The cells are read only when the grid holds exactly one row; otherwise the list stays short
    // and the check below fails.
    if (list && grid && grid->rowCount() == 1) shown << list->item(0)->text().left(10) << grid->item(0, 2)->text();
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  QTest::mouseClick(window.menu()->HistoryButton(), Qt::LeftButton);
  EXPECT_EQ(shown, (QStringList{"TFHistory", "File I0001", "Tester"}));
}

TEST_F(MatchHistory, AHistoryThatCannotBeWrittenIsSaidAndTheMatchStillEnds) {
  // A plain file stands where the History folder must be created, so writing the history fails.
  std::ofstream(Folder() / "History") << "a file where the folder should be";
  PlayOneMatch();
  EXPECT_EQ(dialogs_.errors, std::vector<QString>{"Cann`t save history!"});
}

TEST_F(MatchHistory, EachDealIsRecordedAsAGifWhileSavingIsOn) {
  const BannerWatch banners;
  PlayOneMatch([](settings::Settings& s) {
    s.saveGamesAsGif = true;
    s.gifFrameDelayMs = 200;
  });
  // Each deal makes its own file and shows its own banner, so the count of banners equals the deal
  // count.
  EXPECT_EQ(banners.shown.count("Creating a GIF..."), deals_) << "a notice while each file is written";
  std::vector<fs::path> files;
  for (const auto& item : fs::directory_iterator(Folder() / "GIFGame")) files.push_back(item.path());
  ASSERT_EQ(static_cast<int>(files.size()), deals_);
  for (const fs::path& file : files) {
    EXPECT_EQ(file.extension(), ".gif");
    // Deals of one second are told apart by "-2", "-3", ...
    EXPECT_TRUE(std::regex_match(file.stem().string(), std::regex(R"(\d{4}\.\d\d\.\d\d-\d\d\.\d\d\.\d\d(-\d+)?)")))
        << file;
    const gif::DecodedGif decoded = gif::DecodeGif(platform::ReadWholeFile(file).value_or(""));
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.width, 760);
    EXPECT_EQ(decoded.height, 500);
    ASSERT_FALSE(decoded.delays.empty());
    // The settings give 200 ms between frames, which the GIF stores as 20 in hundredths of a
    // second; the last frame is held for 500.
    EXPECT_EQ(decoded.delays.back(), 500);
    for (std::size_t i = 0; i + 1 < decoded.delays.size(); ++i) EXPECT_EQ(decoded.delays[i], 20);
  }
}

TEST_F(MatchHistory, TheScreenAreaIsRecordedOrTheWindowWithOneNoticeWhereTheScreenCannotBeRead) {
  PlayOneMatch([](settings::Settings& s) {
    s.saveGamesAsGif = true;
    s.gifCaptureArea = settings::GifCaptureArea::kWholeScreen;
  });
  // Processing pending events once lets a queued notice be shown before it is counted.
  QTest::qWait(0);  // the notice is shown once the deal's operation is over
  // A readable screen gives no notice; an unreadable one gives a single notice, not one per deal.
  EXPECT_LE(dialogs_.notices.size(), 1u);
  // Either way, every deal still makes a file.
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder() / "GIFGame"), fs::directory_iterator()), deals_);
}

TEST(FinishedMatchRecord, AGameOfTwoPeopleNamesBothJoinedBySlash) {
  engine::DealState state;
  state.opponent_name = "Boris";
  state.deal_counter = 7;
  state.match_difference = -112;
  // The line keeps only the hours and minutes, then the date: 09:05 and 17.05.2024 give
  // "09:0517.05.2024".
  const QDateTime ended(QDate(2024, 5, 17), QTime(9, 5, 30));
  // The sums worked out by hand: the letter at position 90 counts in all three.
  struct Case {
    history::GameType type;
    std::string names, sums;
  };
  const Case cases[] = {{history::GameType::kLocal, "Anna", "039270192601336"},
                        {history::GameType::kNetwork, "Anna/Boris", "042950209501445"},
                        {history::GameType::kAccount, "Anna/Boris", "042820208201432"},
                        {history::GameType::kTournament, "Anna/Boris", "043010210101451"}};
  for (const Case& c : cases) {
    // For example, 7 deals give "  7", -112 gives "      -112", and 0.05 gives "      0,05" with a
    // comma.
    const std::string expected = "09:0517.05.2024" + c.names + std::string(51 - c.names.size(), ' ') + "  7" +
                                 "      -112" + "      0,05" + static_cast<char>(c.type) + "#########" + c.sums;
    EXPECT_EQ(history::RecordLine(FinishedMatchRecord(state, "Anna", 0.05, c.type, ended)), expected);
  }
}

TEST(DealRecordingScreen, WaylandLetsNoProgramReadTheScreen) {
  EXPECT_FALSE(ScreenIsReadable(QStringLiteral("wayland")));
  EXPECT_FALSE(ScreenIsReadable(QStringLiteral("wayland-egl")));
  EXPECT_TRUE(ScreenIsReadable(QStringLiteral("xcb")));
}

}  // namespace
}  // namespace brisknot::shell::testing
