#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "dialogs/about/about_dialog.h"
#include "dialogs/about/program_facts.h"
#include "resources/runtime/builtin_set.h"

namespace brisknot::dialogs {
namespace {

TEST(AboutDialog, ShowsTheVersionTheCreditsAndTheHome) {
  settings::SettingsStore store;
  const resources::ResourceSources sources{&resources::BuiltInSet(), {}};
  TFormAbout dialog(ui::DesignHost{store, sources, [](const QString&) {}});
  dialog.show();
  EXPECT_FALSE(ProgramVersion().isEmpty());
  EXPECT_EQ(dialog.findChild<QLabel*>("AboutVersion")->text(), "Brisknot " + ProgramVersion());
  const QString credits = dialog.findChild<QPlainTextEdit*>("AboutCredits")->toPlainText();
  // Decks, fonts and sounds, each with its authors' licence.
  for (const char* part : {"Card decks", "Fonts", "Sound", "kdegames-card-data-kf5", "fonts-comic-neue",
                           "Licence: GPL-2+"})
    EXPECT_TRUE(credits.contains(part)) << part;
  EXPECT_TRUE(dialog.findChild<QLabel*>("AboutHome")->text().contains("https://"));
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace brisknot::dialogs
