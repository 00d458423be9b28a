#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>

#include "resources/runtime/builtin_set.h"
#include "resources/runtime/library_search.h"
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

// The decorated look shows the window's own icon strip where the window puts
// it, starting on its first frame.
TEST(WindowDesign, DecoratedLookShowsTheWindowsOwnIconWhereItStands) {
  const resources::ResourceSources sources{&resources::BuiltInSet(), {LIBRARY_DIR}};
  const auto library = resources::OpenLibrary(resources::AddOnLibrary::kCGraph1, sources.libraryFolders);
  ASSERT_TRUE(library);
  for (const auto& [icon, at] : {std::pair{"GIcon48Chat", QPoint(75, 27)}, std::pair{"GIcon48Stat", QPoint(78, 30)}}) {
    SCOPED_TRACE(icon);
    const QImage strip = resources::DecodePicture(*library, icon).convertToFormat(QImage::Format_ARGB32);
    ASSERT_GT(strip.width(), strip.height());
    settings::Settings initial;
    StoreLook(initial, WindowLook::kPurple);
    settings::SettingsStore store(initial);
    QDialog dialog;
    dialog.resize(500, 300);
    const DesignPictures pictures{"WorldStats", "GFormStat", "GFormStat", icon, at};
    ASSERT_EQ(WearWindowDesign(dialog, "Stats", pictures, DesignHost{store, sources, [](const QString&) {}}),
              WindowLook::kPurple);
    const QImage shot = dialog.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < strip.height(); ++y) {
      for (int x = 0; x < strip.height(); ++x) {
        if (qAlpha(strip.pixel(x, y)) < 255) continue;
        ++opaque;
        ASSERT_EQ(shot.pixel(at + QPoint(x, y)), strip.pixel(x, y)) << x << "," << y;
      }
    }
    EXPECT_GT(opaque, 300);
  }
}

}  // namespace
}  // namespace brisknot::ui
