/*
 * Tests the other-games window through a WindowHost that bundles a settings store, the built-in
 * resources and a notice callback that does nothing into a DesignHost.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "dialogs/other_games/other_games_window.h"
#include "resources/runtime/builtin_set.h"
#include "settings/words/words.h"

namespace brisknot::dialogs {
namespace {

// Member order matters: design refers to store and sources, so both are declared before it.
struct WindowHost {
  settings::SettingsStore store;
  const resources::ResourceSources sources{&resources::BuiltInSet(), {}};
  ui::DesignHost design{store, sources, [](const QString&) {}};
};

TEST(OtherGamesWindow, WithoutGamesALineSaysSo) {
  WindowHost host;
  TFormOtherGames window(host.design, {});
  window.show();
  EXPECT_FALSE(window.findChild<QListWidget*>("OtherGamesList")->isVisible());
  EXPECT_EQ(window.findChild<QLabel*>("OtherGamesStatus")->text(),
            QString::fromUtf8(words::Word(words::MessageId::NoOtherCardGames)));
}

TEST(OtherGamesWindow, AClickOnAGameStartsItAndClosesTheWindowAFailureIsSaid) {
  WindowHost host;
  QTemporaryDir folder;
  const QString started = folder.filePath("started");
  // Broken points at a program that does not exist, so starting it fails; Patience runs touch on a
  // path whose later appearance proves the launch.
  TFormOtherGames window(host.design, {CardGame{"Broken", {}, folder.filePath("no-such-program"), {}, {}},
                                       CardGame{"Patience", {}, "touch", {started}, {}}});
  window.show();
  auto* list = window.findChild<QListWidget*>("OtherGamesList");
  ASSERT_EQ(list->count(), 2);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.findChild<QLabel*>("OtherGamesStatus")->text(),
            QString::fromUtf8(words::Word(words::MessageId::CardGameNotStarted)));

  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  EXPECT_FALSE(window.isVisible());
  // The game runs detached from the test, so the file may appear only after the click returns;
  // qWaitFor polls for it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(started); }));
}

}  // namespace
}  // namespace brisknot::dialogs
