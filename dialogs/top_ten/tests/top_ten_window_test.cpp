#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "dialogs/top_ten/top_ten_window.h"
#include "resources/runtime/builtin_set.h"

namespace brisknot::dialogs {
namespace {

TopTenRows SomeRows() {
  TopTenRows rows;
  for (int i = 0; i < 10; ++i) rows[i] = {QString("Member%1").arg(i + 1), QString::number(500 - 40 * i)};
  return rows;
}

// Whether some pixel of a band of rows has the colour.
bool BandHas(const QImage& image, int top, int bottom, QColor colour) {
  for (int y = top; y < bottom; ++y)
    for (int x = 60; x < 400; ++x)
      if (image.pixelColor(x, y) == colour) return true;
  return false;
}

class TopTenWindowTest : public testing::Test {
 protected:
  settings::SettingsStore store_;
  const resources::ResourceSources sources_{&resources::BuiltInSet(), {}};
};

TEST_F(TopTenWindowTest, TheFirstThreePlacesAreRedTheOthersNavy) {
  TFormTopTen window(SomeRows(), false, store_, sources_);
  window.show();
  EXPECT_EQ(window.windowTitle(), "Top Ten");
  EXPECT_EQ(window.size(), QSize(460, 700));
  const QImage list = window.findChild<QWidget*>("TopTenList")->grab().toImage();
  EXPECT_TRUE(BandHas(list, 150, 150 + 3 * 33, Qt::red));
  EXPECT_FALSE(BandHas(list, 150 + 3 * 33, 150 + 10 * 33, Qt::red));
  EXPECT_TRUE(BandHas(list, 150 + 3 * 33, 150 + 10 * 33, QColor(0x00, 0x00, 0x80)));
  EXPECT_TRUE(BandHas(list, 85, 140, QColor(0x80, 0x00, 0x00)));  // the title and the column heads
}

TEST_F(TopTenWindowTest, OkAndEscapeCloseIt) {
  TFormTopTen byOk(SomeRows(), true, store_, sources_);
  byOk.show();
  QTest::mouseClick(byOk.findChild<QPushButton*>("TopTenOk"), Qt::LeftButton);
  EXPECT_FALSE(byOk.isVisible());

  TFormTopTen byEscape(SomeRows(), true, store_, sources_);
  byEscape.show();
  QTest::keyClick(&byEscape, Qt::Key_Escape);
  EXPECT_FALSE(byEscape.isVisible());
}

}  // namespace
}  // namespace brisknot::dialogs
