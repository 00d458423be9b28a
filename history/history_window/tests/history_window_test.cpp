#include "history/history_window/history_window.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "history/files/history_file.h"
#include "platform/atomic_file.h"
#include "resources/runtime/builtin_set.h"

namespace brisknot::history {
namespace {

HistoryRecord Match(const char* names, int score, GameType type) {
  return {18, 7, 2, 11, 2026, names, 4, score, -1.25, type};
}

class HistoryWindow : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  std::filesystem::path Folder() const { return folder_.path().toStdString(); }

  void WriteFile(int number, const std::vector<HistoryRecord>& matches) {
    std::vector<std::string> lines;
    for (const HistoryRecord& match : matches) lines.push_back(RecordLine(match));
    ASSERT_TRUE(platform::WriteFileAtomically(HistoryFilePath(Folder(), number), HistoryFileBytes(lines)));
  }

  void WriteTwoFiles() {
    WriteFile(1, {Match("Ann", 10, GameType::kLocal), Match("Ann", -3, GameType::kLocal)});
    WriteFile(2, {Match("Ann/Bob", 55, GameType::kNetwork), Match("Ann", 1, GameType::kAccount),
                  Match("Zed/Ann", 9, GameType::kTournament)});
  }

  static void Click(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }

  settings::SettingsStore store_;
  resources::ResourceSources sources_{&resources::BuiltInSet(), {}};
  ui::DesignHost host_{store_, sources_, [](const QString&) {}};
  QTemporaryDir folder_;
};

TEST_F(HistoryWindow, ShowsTheLastFileAndAnotherWhenItIsClicked) {
  WriteTwoFiles();
  TFHistory window(host_, Folder());
  window.show();
  auto* list = window.findChild<QListWidget*>("HistoryFiles");
  auto* grid = window.findChild<QTableWidget*>("HistoryGrid");
  ASSERT_EQ(list->count(), 2);
  EXPECT_TRUE(list->item(0)->text().startsWith("File I0001 "));
  EXPECT_TRUE(list->item(1)->text().startsWith("File I0002 "));
  EXPECT_EQ(window.shownNumber(), 2);
  ASSERT_EQ(grid->rowCount(), 3);
  const QStringList first = {"18:07", "02.11.2026", "Ann/Bob", "4", "55", "-1,25", "Net"};
  for (int column = 0; column < 7; ++column) EXPECT_EQ(grid->item(0, column)->text(), first[column]) << column;
  EXPECT_EQ(grid->item(0, 6)->foreground().color(), QColor(Qt::darkGreen));
  EXPECT_EQ(grid->item(1, 6)->text(), "Account");
  EXPECT_EQ(grid->item(1, 6)->foreground().color(), QColor(Qt::red));
  EXPECT_EQ(grid->item(2, 6)->text(), "Tourney");
  EXPECT_EQ(grid->item(2, 6)->foreground().color(), QColor(Qt::blue));

  Click(list, 0);
  EXPECT_EQ(window.shownNumber(), 1);
  ASSERT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(grid->item(1, 4)->text(), "-3");
  EXPECT_EQ(grid->item(1, 6)->text(), "Local");
  Click(list, 1);
  EXPECT_EQ(grid->rowCount(), 3);
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(HistoryWindow, ReopensOnTheFileChosenBeforeAndPassesOverADamagedOne) {
  WriteTwoFiles();
  WriteFile(3, {Match("Cy", 1, GameType::kLocal)});
  std::string damaged = platform::ReadWholeFile(HistoryFilePath(Folder(), 2)).value();
  damaged[20] = '?';
  ASSERT_TRUE(platform::WriteFileAtomically(HistoryFilePath(Folder(), 2), damaged));
  TFHistory window(host_, Folder(), 1);
  auto* list = window.findChild<QListWidget*>("HistoryFiles");
  ASSERT_EQ(list->count(), 2);
  EXPECT_TRUE(list->item(1)->text().startsWith("File I0003 "));
  EXPECT_EQ(window.shownNumber(), 1);
  // A choice whose file is gone falls back to the last file.
  EXPECT_EQ(TFHistory(host_, Folder(), 2).shownNumber(), 3);
}

TEST_F(HistoryWindow, WithoutFilesTheListSaysSoAndTheGridStaysEmpty) {
  TFHistory window(host_, Folder());
  auto* list = window.findChild<QListWidget*>("HistoryFiles");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "No History Files");
  EXPECT_FALSE(list->item(0)->flags() & Qt::ItemIsEnabled);
  EXPECT_EQ(window.findChild<QTableWidget*>("HistoryGrid")->rowCount(), 0);
  EXPECT_EQ(window.shownNumber(), 0);
  EXPECT_EQ(window.size(), QSize(770, 530));
}

}  // namespace
}  // namespace brisknot::history
