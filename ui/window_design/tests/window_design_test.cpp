#include <gtest/gtest.h>

#include <QDialog>

#include "resources/runtime/builtin_set.h"
#include "ui/window_design/window_design.h"

namespace brisknot::ui {
namespace {

const DesignPictures kPictures{"Speed", "GFormSpeed", "GFormSpeed", "GIcon48Opt"};

struct Worn {
  WindowLook look;
  QStringList notices;
  int height;
};

// Dresses a dialog with no graphics library anywhere to be found.
Worn WearWithoutLibrary(settings::SettingsStore& store, int extraHeight = 0) {
  const resources::ResourceSources sources{&resources::BuiltInSet(), {}};
  Worn worn{};
  QDialog dialog;
  dialog.resize(500, 300);
  worn.look = WearWindowDesign(dialog, "Choice", kPictures,
                               DesignHost{store, sources, [&](const QString& text) { worn.notices << text; }},
                               extraHeight);
  worn.height = dialog.height();
  return worn;
}

TEST(WindowDesign, EachLookHasItsClientHeight) {
  const std::pair<WindowLook, int> cases[] = {{WindowLook::kConcise, 360},
                                              {WindowLook::kAristocratic, 375},
                                              {WindowLook::kRibbons, 410},
                                              {WindowLook::kPurple, 400}};
  for (const auto& [look, height] : cases) {
    settings::Settings stored;
    StoreLook(stored, look);
    EXPECT_EQ(LookOf(stored), look);
    EXPECT_EQ(ClientHeight(look), height);
  }
}

TEST(WindowDesign, MissingGraphicsLibraryFallsBackToGrayAristocratic) {
  for (const WindowLook chosen : {WindowLook::kConcise, WindowLook::kRibbons, WindowLook::kPurple}) {
    settings::Settings initial;
    StoreLook(initial, chosen);
    settings::SettingsStore store(initial);
    const Worn worn = WearWithoutLibrary(store);
    EXPECT_EQ(worn.look, WindowLook::kAristocratic);
    EXPECT_EQ(LookOf(store.Get()), WindowLook::kAristocratic);
    EXPECT_EQ(worn.height, 375);
    ASSERT_EQ(worn.notices.size(), 1);
    EXPECT_TRUE(worn.notices.front().startsWith("Can`t find the file"));
    EXPECT_TRUE(worn.notices.front().endsWith(" QelCGraph1.dll"));
    EXPECT_FALSE(store.Get().buttonClickEffect);
    EXPECT_FALSE(store.Get().cardClickEffect);
  }
}

TEST(WindowDesign, GrayAristocraticNeedsNoLibraryButTheClickEffectsDo) {
  settings::SettingsStore store;
  const Worn worn = WearWithoutLibrary(store, 25);
  EXPECT_EQ(worn.look, WindowLook::kAristocratic);
  EXPECT_TRUE(worn.notices.isEmpty());
  EXPECT_EQ(worn.height, 375 + 25);
  EXPECT_FALSE(store.Get().buttonClickEffect);
  EXPECT_FALSE(store.Get().cardClickEffect);
}

}  // namespace
}  // namespace brisknot::ui
