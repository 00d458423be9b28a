#include "net/password_dialog/welcome_design.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include "net/password_dialog/password_dialog.h"
#include "resources/runtime/builtin_set.h"

namespace brisknot::net {
namespace {

using ui::WindowLook;

struct Case {
  WindowLook look;
  bool withLibrary;
  WindowLook worn;
  bool told;  // the player learns that the graphics library is missing
};

class WelcomeDesignTest : public ::testing::TestWithParam<Case> {
 protected:
  WelcomeDesign Load() {
    settings::Settings chosen;
    ui::StoreLook(chosen, GetParam().look);
    store_.Set(chosen);
    sources_ = {&resources::BuiltInSet(), GetParam().withLibrary ? std::vector<std::filesystem::path>{LIBRARY_DIR}
                                                                 : std::vector<std::filesystem::path>{}};
    return LoadWelcomeDesign({store_, sources_, [this](const QString& text) { notices_ << text; }});
  }

  settings::SettingsStore store_;
  resources::ResourceSources sources_;
  QStringList notices_;
};

TEST_P(WelcomeDesignTest, WearsTheChosenLookOrFallsBackToTheAristocraticOne) {
  const WelcomeDesign design = Load();

  EXPECT_EQ(design.look, GetParam().worn);
  EXPECT_EQ(ui::LookOf(store_.Get()), GetParam().worn);
  EXPECT_EQ(notices_.size(), GetParam().told ? 1 : 0);
  EXPECT_EQ(design.background.isNull(), design.look != WindowLook::kPurple);
  EXPECT_EQ(design.ribbon.isNull(), design.look == WindowLook::kConcise || design.look == WindowLook::kPurple);
  EXPECT_EQ(design.header.isNull(), design.look != WindowLook::kConcise && design.look != WindowLook::kRibbons);
  // And the dialog draws itself in it.
  TFormPassword dialog(nullptr, TFormPassword::kNewPlayerMode, "", "Ann", design);
  EXPECT_FALSE(dialog.grab().isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Looks, WelcomeDesignTest,
    ::testing::Values(Case{WindowLook::kConcise, true, WindowLook::kConcise, false},
                      Case{WindowLook::kAristocratic, true, WindowLook::kAristocratic, false},
                      Case{WindowLook::kRibbons, true, WindowLook::kRibbons, false},
                      Case{WindowLook::kPurple, true, WindowLook::kPurple, false},
                      Case{WindowLook::kConcise, false, WindowLook::kAristocratic, true},
                      Case{WindowLook::kAristocratic, false, WindowLook::kAristocratic, false},
                      Case{WindowLook::kRibbons, false, WindowLook::kAristocratic, true},
                      Case{WindowLook::kPurple, false, WindowLook::kAristocratic, false}));

TEST(WaitingBackground, OnlyTheDecoratedLookHasOneAndWithoutItTheLookFallsBack) {
  settings::SettingsStore store;
  settings::Settings decorated;
  ui::StoreLook(decorated, WindowLook::kPurple);
  store.Set(decorated);
  const resources::ResourceSources withLibrary{&resources::BuiltInSet(), {LIBRARY_DIR}};
  EXPECT_FALSE(LoadWaitingBackground({store, withLibrary, {}}).isNull());

  const resources::ResourceSources without{&resources::BuiltInSet(), {}};
  EXPECT_TRUE(LoadWaitingBackground({store, without, {}}).isNull());
  EXPECT_EQ(ui::LookOf(store.Get()), WindowLook::kAristocratic);
  EXPECT_TRUE(LoadWaitingBackground({store, withLibrary, {}}).isNull());
}

TEST(WelcomeLook, TheDecoratedBoxesArePurpleWithYellowText) {
  WelcomeDesign design;
  design.look = WindowLook::kPurple;
  TFormPassword dialog(nullptr, TFormPassword::kNewPlayerMode, "", "Ann", design);
  const QPalette boxes = dialog.findChild<QLineEdit*>("Edit1")->palette();
  EXPECT_EQ(boxes.color(QPalette::Active, QPalette::Base), QColor(0x88, 0x00, 0xE2));
  EXPECT_EQ(boxes.color(QPalette::Active, QPalette::Text), QColor(Qt::yellow));
}

}  // namespace
}  // namespace brisknot::net
