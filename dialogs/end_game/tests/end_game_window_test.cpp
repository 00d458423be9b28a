#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "dialogs/dialog_parts/dialog_animation.h"
#include "dialogs/end_game/end_game_window.h"
#include "resources/runtime/builtin_set.h"

namespace brisknot::dialogs {
namespace {

using ui::WindowLook;

struct LookCase {
  WindowLook look;
  QSize client;
  int okTop;
};

class EndGameWindowTest : public testing::TestWithParam<LookCase> {
 protected:
  EndGameWindowTest() {
    settings::Settings chosen;
    ui::StoreLook(chosen, GetParam().look);
    store_.Set(chosen);
  }
  settings::SettingsStore store_;
  const resources::ResourceSources sources_{&resources::BuiltInSet(), {LIBRARY_DIR}};
  std::vector<std::string> played_;
  QStringList notices_;
};

TEST_P(EndGameWindowTest, ShowsTheCycleInTheChosenLookAndClosesOnOk) {
  TFormEndGame window({CycleKind::kAccount, 1, 300, 25}, {store_, sources_, [this](const QString& t) { notices_ << t; }},
                      [this](std::string_view sound) { played_.emplace_back(sound); });
  EXPECT_EQ(window.look(), GetParam().look);
  EXPECT_TRUE(notices_.isEmpty());
  EXPECT_EQ(window.size(), GetParam().client);
  EXPECT_EQ(window.windowTitle(), "The completion of the game");
  EXPECT_EQ(window.scene().rows[3].text, "You become the Vice-President of the order!");
  EXPECT_EQ(window.findChild<QWidget*>("EndGameStrip") != nullptr, GetParam().look == WindowLook::kPurple);
  auto* ok = window.findChild<QPushButton*>("EndGameOk");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->y(), GetParam().okTop);

  window.show();
  window.hide();
  window.show();
  EXPECT_EQ(played_, std::vector<std::string>{"WFiBest"});  // once, as it first shows
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(Looks, EndGameWindowTest,
                         testing::Values(LookCase{WindowLook::kConcise, {560, 690}, 655},
                                         LookCase{WindowLook::kAristocratic, {560, 705}, 670},
                                         LookCase{WindowLook::kRibbons, {560, 760}, 725},
                                         LookCase{WindowLook::kPurple, {620, 720}, 683}));

}  // namespace
}  // namespace brisknot::dialogs

namespace brisknot::dialogs {
namespace {

// With animated pictures off, the result stands still on its frame.
TEST(EndGameWindow, WithoutAnimationsTheResultStandsOnItsFrame) {
  settings::SettingsStore store;
  store.Change([](settings::Settings& s) { s.animatedPictures = false; });
  const resources::ResourceSources sources{&resources::BuiltInSet(), {}};
  const std::pair<long long, int> places[] = {{1, 25}, {6, 24}, {0, 3}};
  for (const auto& [place, frame] : places) {
    TFormEndGame window({CycleKind::kComputer, place, 10, 0}, {store, sources, [](const QString&) {}},
                        [](std::string_view) {});
    const auto* animation = window.findChild<DialogAnimation*>("EndGameAnimation");
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->frame(), frame) << "place " << place;
    EXPECT_FALSE(animation->running());
    EXPECT_TRUE(window.findChild<DialogAnimation*>("EndGameEmblem")->running());  // the emblem always runs
  }
}

}  // namespace
}  // namespace brisknot::dialogs
