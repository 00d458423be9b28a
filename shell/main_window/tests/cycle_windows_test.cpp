/*
 * Drives the main window through a club member's cycle of matches. The fixture writes one member
 * into the club file with a chosen match count, opens the window at the menu and chooses that
 * member, answering the login with the stored name and password. Each test then plays or opens
 * something and hands the modal windows that follow to a ModalScript, whose steps answer them in
 * turn while `met` records their class names. The tests compare those names, the texts the windows
 * showed and the screen the window ends on.
 */
#include <QDialog>
#include <QLabel>
#include <QTest>

#include "dialogs/end_game/end_game_window.h"
#include "club_files/club_file.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "shell/main_window/tests/modal_script.h"
#include "ui/button/qel_cards_button.h"

namespace brisknot::shell::testing {
namespace {

// Returns the first enabled card button whose text matches, or nullptr when none matches or every
// match is disabled.
QPushButton* ButtonReading(QWidget& parent, const QString& caption) {
  for (auto* button : parent.findChildren<button::TQelCardsButton*>())
    if (button->text() == caption && button->isEnabled()) return button;
  return nullptr;
}

// Closes the dialog with the Escape key rather than a button, so the dialog's own key handling
// runs; it also serves as a ModalScript step.
void Close(QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }

class CycleWindowsTest : public MainWindowTest {
 protected:
  // A member one match before the end of a cycle.
  TForm1& MemberBeforeTheCyclesEnd(int matchesPlayed) {
    EXPECT_TRUE(club_files::InstallInitialClubFiles(Folder()));
    club_files::InsertMember({"Cycler", 1.5, matchesPlayed, 40, "pw"}, ClubFile(), club_files::CycleState::kRunning,
                       club_files::ClubAccess::kWritable);
    TForm1& window = WindowAtMenu();
    // Answers the member's login with the name and password written above, so choosing slot 1
    // reaches the table.
    dialogs_.player = PlayerEntry{"Cycler", "pw"};
    window.ChooseMember(1);
    EXPECT_EQ(window.screen(), Screen::kTable);
    return window;
  }
};

TEST_F(CycleWindowsTest, TheTwentiethMatchShowsTheCycleThenOffersTheWorldTopTen) {
  // With 19 matches played, this match is the 20th and closes the cycle.
  TForm1& window = MemberBeforeTheCyclesEnd(19);
  PlayMatchToTheEnd(window);
  // The score is read while the table is still up, before leaving it opens the cycle windows.
  const int cycleScore = window.game()->state().general_score_now;
  QString shownResult;
  int shownPlace = -1;
  QString scoreOffered;
  // The steps answer the modals in order: first the end-game window is read and confirmed, then
  // the score is read from the server-write window and it is closed.
  ModalScript script({[&](QDialog& dialog) {
                        const auto& end = static_cast<dialogs::TFormEndGame&>(dialog);
                        shownResult = end.scene().rows[2].text;
                        shownPlace = end.scene().medalPlace;
                        QTest::mouseClick(dialog.findChild<QPushButton*>("EndGameOk"), Qt::LeftButton);
                      },
                      [&](QDialog& dialog) {
                        scoreOffered = dialog.findChild<QLabel*>("ServerWriteScore")->text();
                        Close(dialog);
                      }});
  QTest::mouseClick(ButtonReading(*window.table(), "Exit to menu"), Qt::LeftButton);

  EXPECT_EQ(script.met, (QStringList{"TFormEndGame", "TFormServerWrite"}));
  EXPECT_EQ(window.screen(), Screen::kMenu);
  EXPECT_EQ(shownResult, QString("Result: %1").arg(cycleScore));
  EXPECT_EQ(scoreOffered, QString::number(cycleScore));
  // The place shown is where the club's top ten took the score.
  const auto lines = club_files::ReadClubLines(ClubFile());
  ASSERT_TRUE(lines);
  int place = 0;
  // Place stays 0 when the name is not among the first ten lines, and the loop stops at the first
  // line that matches.
  for (int i = 0; i < 10 && !place; ++i)
    if (lines->topTen[i].starts_with("Cycler")) place = i + 1;
  EXPECT_EQ(shownPlace, place);
  // Place 1 expects WFiBest, places 2 to 10 expect WFiGood, and 0 (out of the top ten) expects
  // WFiBads; for example, place 3 gives WFiGood.
  const char* sound = place == 1 ? "WFiBest" : place > 0 ? "WFiGood" : "WFiBads";
  EXPECT_NE(std::find(sounds_.effects.begin(), sounds_.effects.end(), sound), sounds_.effects.end()) << sound;
}

TEST_F(CycleWindowsTest, AMatchInsideTheCycleOpensNoCycleWindow) {
  // Seven played makes this the 8th match, inside the cycle.
  TForm1& window = MemberBeforeTheCyclesEnd(7);
  PlayMatchToTheEnd(window);
  ModalScript script({Close});
  QTest::mouseClick(ButtonReading(*window.table(), "Exit to menu"), Qt::LeftButton);
  // Close is there only to dismiss a stray window; an empty `met` shows that none opened.
  EXPECT_TRUE(script.met.isEmpty());
  EXPECT_EQ(window.screen(), Screen::kMenu);
}

TEST_F(CycleWindowsTest, GeneralScoreShowsTheMatchInTheMembersCycle) {
  // No match is played here: 39 played means the next match would be the 40th.
  TForm1& window = MemberBeforeTheCyclesEnd(39);
  QStringList values;
  QString caption;
  ModalScript script({[&](QDialog& dialog) {
    caption = dialog.windowTitle();
    for (int i = 1; i <= 7; ++i) values << dialog.findChild<QLabel*>(QString("CountValue%1").arg(i))->text();
    QTest::mouseClick(dialog.findChild<QPushButton*>("CountOk"), Qt::LeftButton);
  }});
  // Triggers the first entry of the window's right-click menu directly.
  window.popup()->actions()[0]->trigger();
  EXPECT_EQ(script.met, QStringList{"TFormCount"});
  EXPECT_EQ(caption, "Player:  Cycler");
  // The 40th match is the 20th of its cycle; nothing scored yet.
  EXPECT_EQ(values, (QStringList{"40", "20", "40", "0", "40", "  1,50", "  1,46"}));
}

TEST_F(CycleWindowsTest, TheMenusTopTenOpensTheClubsTopTenAndEscapeClosesIt) {
  TForm1& window = WindowAtMenu();
  ModalScript script({Close});
  QTest::mouseClick(ButtonReading(*window.menu(), "Top Ten"), Qt::LeftButton);
  EXPECT_EQ(script.met, QStringList{"TFormTopTen"});
  EXPECT_EQ(window.screen(), Screen::kMenu);
  EXPECT_TRUE(dialogs_.errors.empty());
}

}  // namespace
}  // namespace brisknot::shell::testing
