/*
 * Drives the speed dialog with keys, middle clicks and the OK button, checking that the store
 * follows every move of the slider.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "resources/runtime/builtin_set.h"
#include "dialogs/speed_dialog/speed_dialog.h"

namespace brisknot::settings {
namespace {

// Members are built in declaration order, so host_ is made from an already built store_ and
// sources_.
class SpeedDialogTest : public ::testing::Test {
 protected:
  SettingsStore store_;
  resources::ResourceSources sources_{&resources::BuiltInSet(), {}};
  ui::DesignHost host_{store_, sources_, [](const QString&) {}};
};

TEST_F(SpeedDialogTest, KeysOnTheSliderStoreTheSpeedAtOnce) {
  struct Case {
    Qt::Key key;
    int speed;
  };
  // The default speed is 4; each key acts on the speed the one before left.
  const Case cases[] = {{Qt::Key_Right, 5}, {Qt::Key_End, 6}, {Qt::Key_Right, 6},
                        {Qt::Key_Home, 1},  {Qt::Key_Left, 1}, {Qt::Key_Up, 2}};
  TFormSpeed dialog(host_);
  dialog.show();
  dialog.slider().setFocus();
  for (const Case& step : cases) {
    QTest::keyClick(&dialog.slider(), step.key);
    EXPECT_EQ(store_.Get().cardFlightSpeed, step.speed) << step.key;
  }
}

// The middle button puts the handle where it is pressed.
TEST_F(SpeedDialogTest, ClicksOnTheSliderSetTheSpeed) {
  TFormSpeed dialog(host_);
  dialog.show();
  QSlider& slider = dialog.slider();
  const int middle = slider.height() / 2;
  // Two pixels in from either end lands on the extreme speeds, 6 on the right and 1 on the left.
  QTest::mouseClick(&slider, Qt::MiddleButton, {}, QPoint(slider.width() - 2, middle));
  EXPECT_EQ(store_.Get().cardFlightSpeed, 6);
  QTest::mouseClick(&slider, Qt::MiddleButton, {}, QPoint(2, middle));
  EXPECT_EQ(store_.Get().cardFlightSpeed, 1);
}

TEST_F(SpeedDialogTest, OpensOnTheStoredSpeedAndOkCloses) {
  // The speed is stored before the dialog is built, so the slider must open on 2 rather than the
  // default.
  store_.Change([](Settings& settings) { settings.cardFlightSpeed = 2; });
  TFormSpeed dialog(host_);
  dialog.show();
  EXPECT_EQ(dialog.slider().value(), 2);
  QTest::mouseClick(dialog.findChild<QPushButton*>("SpeedOk"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace brisknot::settings
