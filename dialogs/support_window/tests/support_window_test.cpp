#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>

#include "dialogs/about/program_facts.h"
#include "dialogs/support_window/report_facts.h"
#include "dialogs/support_window/support_window.h"
#include "resources/runtime/builtin_set.h"
#include "settings/words/words.h"

namespace brisknot::dialogs {
namespace {

TEST(SupportWindow, ShowsThePagesAndCopiesTheFactsOfTheProgramAndTheSystem) {
  settings::SettingsStore store;
  store.Change([](settings::Settings& s) { s.windowSize = settings::WindowSize::kMedium1; });
  words::SetCurrentLanguage(words::Language::German);
  const resources::ResourceSources sources{&resources::BuiltInSet(), {}};
  TFormSupport window(ui::DesignHost{store, sources, [](const QString&) {}});
  window.show();
  EXPECT_EQ(window.findChild<QLabel*>("SupportVersion")->text(), "Brisknot " + ProgramVersion());
  EXPECT_TRUE(window.findChild<QLabel*>("SupportHome")->text().contains(ProjectHome()));
  EXPECT_TRUE(window.findChild<QLabel*>("SupportReport")->text().contains(FaultReportAddress()));
  EXPECT_TRUE(FaultReportAddress().startsWith("https://"));

  QGuiApplication::clipboard()->clear();
  auto* copied = window.findChild<QLabel*>("SupportCopied");
  EXPECT_TRUE(copied->text().isEmpty());
  QTest::mouseClick(window.findChild<QPushButton*>("SupportCopy"), Qt::LeftButton);
  const QString facts = QGuiApplication::clipboard()->text();
  for (const QString& fact : {"Brisknot " + ProgramVersion(), "Qt " + QString(qVersion()), QSysInfo::prettyProductName(),
                              QString("Window size: 3"), QString("Language: DEU")})
    EXPECT_TRUE(facts.contains(fact)) << fact.toStdString() << " in " << facts.toStdString();
  EXPECT_FALSE(copied->text().isEmpty());
  words::SetCurrentLanguage(words::Language::English);
}

}  // namespace
}  // namespace brisknot::dialogs
