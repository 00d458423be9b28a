/*
 * Plays matches against the computer through the main window and checks what the club file keeps.
 * It covers a new member's first record and rating, a member's record replaced by the next match,
 * a record removed when a match is left or the window closed, and a record renamed mid-match. It
 * also checks that the play timer stops while a question is open, that an oversized stored window
 * is lowered, and that an empty slot opens nothing. Matches are played by PlayMatchToTheEnd and
 * left through the enabled "Exit to menu" button.
 */
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "settings/inifile/settings_writer.h"
#include "engine/turns.h"

#include "club_files/rating/club_rating.h"
#include "ui/button/qel_cards_button.h"
#include "shell/main_window/tests/main_window_fixture.h"

namespace brisknot::shell::testing {
namespace {

QPushButton* ButtonReading(QWidget& parent, const QString& caption) {
  for (auto* button : parent.findChildren<button::TQelCardsButton*>()) {
    if (button->text() == caption && button->isEnabled()) return button;
  }
  return nullptr;
}

TEST_F(MainWindowTest, ANewPlayersWholeMatchEntersTheClubFile) {
  TForm1& window = WindowAtMenu();
  QTest::mouseClick(window.menu()->NewPlayerButton(), Qt::LeftButton);
  ASSERT_EQ(window.screen(), Screen::kTable);
  ASSERT_NE(window.game(), nullptr);
  // The play timer stays off until "To Begin" is pressed.
  EXPECT_FALSE(window.match()->playTimer().isActive()) << "the computer must wait for \"To Begin\"";
  // Popup entry 1 is on during a match and off again at the menu.
  EXPECT_TRUE(window.popup()->actions()[1]->isEnabled());

  PlayMatchToTheEnd(window);
  ASSERT_TRUE(window.game()->state().match_over);
  const int difference = window.game()->state().match_difference;
  QPushButton* exit = ButtonReading(*window.table(), "Exit to menu");
  ASSERT_NE(exit, nullptr);
  QTest::mouseClick(exit, Qt::LeftButton);

  EXPECT_EQ(window.screen(), Screen::kMenu);
  // Back at the menu, timer1 runs again at 20 ms.
  EXPECT_EQ(window.timer1().interval(), 20);
  EXPECT_FALSE(window.popup()->actions()[1]->isEnabled());
  ASSERT_EQ(club_files::CheckClubFile(ClubFile()).outcome, club_files::ClubCheck::kSound);
  std::optional<club_files::MemberRecord> record;
  for (int slot = 1; slot <= 5 && !record; ++slot) {
    auto member = club_files::ReadMember(ClubFile(), slot);
    if (member && member->name == "Tester") record = member;
  }
  ASSERT_TRUE(record);
  EXPECT_EQ(record->matchCount, 1);
  EXPECT_EQ(record->cycleScore, difference);
  // The rating must match NextClubRating from a zero start for one match, within 0.005.
  EXPECT_NEAR(record->rating, club_files::NextClubRating(0, 0.0, difference, 1), 0.005);
  EXPECT_EQ(record->password, "abc");
  // The menu shows the new member at once.
  bool listed = false;
  // Any of slots 1 to 5 may list the new member, as long as its button text starts with the name.
  for (int slot = 1; slot <= 5; ++slot) listed |= window.menu()->MemberButton(slot)->text().startsWith("Tester");
  EXPECT_TRUE(listed);
}

TEST_F(MainWindowTest, AMembersNextMatchReplacesTheRecord) {
  const club_files::MemberRecord member{"Regular", 2.5, 4, 20, "pw"};
  ASSERT_TRUE(club_files::InstallInitialClubFiles(Folder()));
  club_files::InsertMember(member, ClubFile(), club_files::CycleState::kRunning, club_files::ClubAccess::kWritable);
  TForm1& window = WindowAtMenu();
  dialogs_.player = PlayerEntry{"Regular", "pw"};
  // The balloon counts the stored 4 matches plus the one on the table, so it shows 5 and then 6;
  // the record ends at 6.
  for (int match = 1; match <= 2; ++match) {
    window.ChooseMember(1);
    ASSERT_EQ(window.screen(), Screen::kTable);
    // The deal counter's balloon counts this match too.
    const auto* counter = window.table()->findChild<QWidget*>("ImageKon");
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->toolTip().contains(QString("Total number of games: %1<br>").arg(4 + match)));
    EXPECT_TRUE(counter->toolTip().contains(QString("cycle: %1 / 20").arg(4 + match)));
    PlayMatchToTheEnd(window);
    QPushButton* exit = ButtonReading(*window.table(), "Exit to menu");
    ASSERT_NE(exit, nullptr);
    QTest::mouseClick(exit, Qt::LeftButton);
    ASSERT_EQ(window.screen(), Screen::kMenu);
  }
  const auto record = club_files::ReadMember(ClubFile(), 1);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->name, "Regular");
  EXPECT_EQ(record->matchCount, 6);
  // The second match replaced slot 1 instead of adding slot 2.
  EXPECT_FALSE(club_files::ReadMember(ClubFile(), 2)) << "one record per member";
}

TEST_F(MainWindowTest, LeavingAMatchEarlyRemovesTheMembersRecord) {
  club_files::MemberRecord member{"Stayer", 1.5, 3, 12, "pw"};
  ASSERT_TRUE(club_files::InstallInitialClubFiles(Folder()));
  ASSERT_EQ(club_files::InsertMember(member, ClubFile(), club_files::CycleState::kRunning, club_files::ClubAccess::kWritable).update,
            club_files::ClubUpdate::kWritten);
  TForm1& window = WindowAtMenu();
  dialogs_.player = PlayerEntry{"Stayer", "pw"};
  QTest::mouseClick(window.menu()->MemberButton(1), Qt::LeftButton);
  ASSERT_EQ(window.screen(), Screen::kTable);

  // Answering No keeps both the match and the record.
  dialogs_.answerYes = false;
  window.QuitToMenu();
  EXPECT_EQ(window.screen(), Screen::kTable) << "No keeps the match";
  EXPECT_TRUE(club_files::ReadMember(ClubFile(), 1));

  // Yes forfeits the match and removes the record, and the file still passes its check.
  dialogs_.answerYes = true;
  window.QuitToMenu();
  EXPECT_EQ(window.screen(), Screen::kMenu);
  EXPECT_FALSE(club_files::ReadMember(ClubFile(), 1));
  EXPECT_EQ(club_files::CheckClubFile(ClubFile()).outcome, club_files::ClubCheck::kSound);
  // Both quit attempts asked, and the second question's text is checked word for word.
  ASSERT_EQ(dialogs_.questions.size(), 2u);
  EXPECT_EQ(dialogs_.questions[1], "Do you want to go back to the main menu?\nAll data of this game will be lost!");
}

TEST_F(MainWindowTest, ClosingDuringAMatchAsksAndForfeits) {
  club_files::MemberRecord member{"Closer", 0.5, 1, 5, "pw"};
  ASSERT_TRUE(club_files::InstallInitialClubFiles(Folder()));
  club_files::InsertMember(member, ClubFile(), club_files::CycleState::kRunning, club_files::ClubAccess::kWritable);
  TForm1& window = WindowAtMenu();
  window.ChooseMember(1);
  ASSERT_EQ(window.screen(), Screen::kTable);
  dialogs_.answerYes = false;
  // Closing asks the same question; No makes close() return false.
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(club_files::ReadMember(ClubFile(), 1));
  dialogs_.answerYes = true;
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(club_files::ReadMember(ClubFile(), 1));
  // Closing writes the settings file.
  EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
}

TEST_F(MainWindowTest, TheComputerCannotMoveWhileTheQuestionIsOpen) {
  TForm1& window = WindowAtMenu();
  window.ChooseMember(6);
  // Pressing "To Begin" through the engine starts the 200 ms play timer and stops the menu's
  // timer1.
  engine::PressMainButton(*window.game());  // "To Begin": the match plays at the deal's pace
  const QTimer& play = window.match()->playTimer();
  ASSERT_TRUE(play.isActive());
  EXPECT_EQ(play.interval(), 200);
  EXPECT_FALSE(window.timer1().isActive()) << "the menu's animations rest while the table is shown";
  bool loopRanWhileAsking = true;
  // Records whether the play timer runs while the question is open.
  dialogs_.whileAsking = [&] { loopRanWhileAsking = play.isActive(); };
  dialogs_.answerYes = false;
  window.QuitToMenu();
  // The timer is stopped for the question and runs again after No.
  EXPECT_FALSE(loopRanWhileAsking);
  EXPECT_TRUE(play.isActive()) << "No lets the match go on";
}

TEST_F(MainWindowTest, AStoredWindowSizeTooLargeForTheScreenIsLowered) {
  ASSERT_TRUE(club_files::InstallInitialClubFiles(Folder()));
  settings::Settings stored;
  stored.windowSize = settings::WindowSize::kLarge;  // 1520 x 1000
  ASSERT_TRUE(settings::WriteSettings(SettingsFile(), stored));
  TForm1& window = WindowAtMenu();
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  // The test relies on an offscreen screen narrower than the large size.
  ASSERT_LT(screen.width(), 1520) << "the offscreen screen is smaller than the large window";
  EXPECT_NE(window.settings().windowSize, settings::WindowSize::kLarge);
  EXPECT_LE(window.width(), screen.width());
  EXPECT_LE(window.height(), screen.height());
  // The menu widget fills the lowered window.
  EXPECT_EQ(window.menu()->size(), window.size());
}

TEST_F(MainWindowTest, RenamingDuringAMatchRenamesTheClubRecord) {
  ASSERT_TRUE(club_files::InstallInitialClubFiles(Folder()));
  // "Top" takes slot 1 and "Old" slot 2.
  club_files::InsertMember({"Top", 9.0, 8, 40, "t"}, ClubFile(), club_files::CycleState::kRunning, club_files::ClubAccess::kWritable);
  club_files::InsertMember({"Old", 1.25, 3, 7, "pw"}, ClubFile(), club_files::CycleState::kRunning, club_files::ClubAccess::kWritable);
  TForm1& window = WindowAtMenu();
  dialogs_.player = PlayerEntry{"Old", "pw"};
  window.ChooseMember(2);
  // Popup entry 2 is the rename entry, enabled for a club member at the table.
  ASSERT_TRUE(window.popup()->actions()[2]->isEnabled());
  dialogs_.player = PlayerEntry{"Renamed", "new"};
  window.popup()->actions()[2]->trigger();
  // A club member's new name may be up to 20 characters.
  EXPECT_EQ(dialogs_.longestNameAsked, 20);
  ASSERT_EQ(dialogs_.notices.size(), 1u);
  EXPECT_EQ(dialogs_.notices[0], "Your name and/or the password were successfully changed!\n\rNew name: Renamed");
  const auto renamed = club_files::ReadMember(ClubFile(), 2);
  ASSERT_TRUE(renamed);
  EXPECT_EQ(renamed->name, "Renamed");
  EXPECT_EQ(renamed->password, "new");
  EXPECT_EQ(renamed->matchCount, 3);
  // Leaving now forfeits the renamed record, not the member above it.
  window.QuitToMenu();
  EXPECT_FALSE(club_files::ReadMember(ClubFile(), 2));
  EXPECT_EQ(club_files::ReadMember(ClubFile(), 1)->name, "Top");
}

TEST_F(MainWindowTest, AnEmptySlotOpensNothing) {
  TForm1& window = WindowAtMenu();
  // Slot 3 is empty, so nothing opens and no sound is played.
  window.ChooseMember(3);
  EXPECT_EQ(window.screen(), Screen::kMenu);
  EXPECT_TRUE(sounds_.effects.empty());
}

}  // namespace
}  // namespace brisknot::shell::testing
