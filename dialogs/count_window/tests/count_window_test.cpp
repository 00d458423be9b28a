#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "dialogs/count_window/count_window.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/resource_sources.h"

namespace brisknot::dialogs {
namespace {

using account::AccountState;
using ui::WindowLook;

class CountWindowTest : public testing::Test {
 protected:
  void Choose(WindowLook look) {
    settings::Settings chosen;
    ui::StoreLook(chosen, look);
    store_.Set(chosen);
  }
  ui::DesignHost Host() { return {store_, sources_, [](const QString&) {}}; }
  settings::SettingsStore store_;
  const resources::ResourceSources sources_{&resources::BuiltInSet(), {LIBRARY_DIR}};
};

QString TextOf(const QDialog& window, const QString& name) {
  const auto* label = window.findChild<QLabel*>(name);
  return label ? label->text() : QString("(no %1)").arg(name);
}

TEST_F(CountWindowTest, ShowsTheSevenLinesUnderTheMembersName) {
  const TCount count{"41", "1", "-12", "37", "25", "  2,50", "  2,58"};
  const char* labels[] = {"Total number of games:", "Round number in the current cycle:", "The initial score:",
                          "The current score:", "The total score:", "The initial rating:", "The current rating:"};
  const char* values[] = {"41", "1", "-12", "37", "25", "  2,50", "  2,58"};
  for (WindowLook look : {WindowLook::kConcise, WindowLook::kAristocratic, WindowLook::kRibbons, WindowLook::kPurple}) {
    Choose(look);
    TFormCount window({count, CountedMatch::kClub, false, "Anna", AccountState::kLoggedIn}, Host());
    EXPECT_EQ(window.look(), look);
    EXPECT_EQ(window.windowTitle(), "Player:  Anna");
    EXPECT_EQ(TextOf(window, "CountHeading"), "Information about game");
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(TextOf(window, QString("CountLabel%1").arg(i + 1)), labels[i]);
      EXPECT_EQ(TextOf(window, QString("CountValue%1").arg(i + 1)), values[i]);
    }
  }
}

TEST_F(CountWindowTest, TheHeightAndTheOkFollowTheLook) {
  const std::pair<WindowLook, int> heights[] = {{WindowLook::kConcise, 510},
                                                {WindowLook::kAristocratic, 525},
                                                {WindowLook::kRibbons, 560},
                                                {WindowLook::kPurple, 500}};
  for (const auto& [look, height] : heights) {
    Choose(look);
    TFormCount window({}, Host());
    EXPECT_EQ(window.height(), height);
    auto* ok = window.findChild<QPushButton*>("CountOk");
    ASSERT_TRUE(ok);
    if (look != WindowLook::kPurple) EXPECT_EQ(ok->y(), height - 35);  // 475 under the concise header
    window.show();
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
  }
}

TEST_F(CountWindowTest, EachKindOfMatchHasItsEmblems) {
  struct Case {
    CountedMatch kind;
    bool network;
    WindowLook look;
    QStringList emblems;
  };
  const Case cases[] = {
      {CountedMatch::kClub, false, WindowLook::kAristocratic, {"GClubC", "GClubF"}},
      {CountedMatch::kClub, true, WindowLook::kAristocratic, {"GClubG"}},
      {CountedMatch::kAccount, false, WindowLook::kAristocratic, {"GClubA", "GClubB"}},
      {CountedMatch::kTournament, false, WindowLook::kAristocratic, {"GClubE"}},
      {CountedMatch::kAccount, false, WindowLook::kPurple, {"GifA", "GifB"}},
  };
  const QStringList all = {"GClubA", "GClubB", "GClubC", "GClubE", "GClubF", "GClubG", "GifA", "GifB"};
  for (const Case& c : cases) {
    Choose(c.look);
    TFormCount window({{}, c.kind, c.network, "Anna", AccountState::kRated}, Host());
    for (const QString& emblem : all)
      EXPECT_EQ(window.findChild<QWidget*>(emblem) != nullptr, c.emblems.contains(emblem)) << emblem.toStdString();
  }
}

TEST_F(CountWindowTest, TheLampBesideTheAccountShowsTheMembersState) {
  const std::pair<AccountState, const char*> lamps[] = {
      {AccountState::kLoggedOut, "LampR24"}, {AccountState::kLoggedIn, "LampY24"}, {AccountState::kRated, "LampG24"}};
  for (const auto& [state, picture] : lamps) {
    TFormCount window({{}, CountedMatch::kClub, false, "Anna", state}, Host());
    auto* area = window.findChild<QWidget*>("CountAccountLamp");
    ASSERT_TRUE(area);
    const QImage shown = area->grab().toImage();
    const QImage lamp = resources::DecodePicture(*sources_.builtIn, picture);
    EXPECT_EQ(shown.pixelColor(24 + 12, 12).name().toStdString(), lamp.pixelColor(12, 12).name().toStdString())
        << picture;
  }
}

}  // namespace
}  // namespace brisknot::dialogs
