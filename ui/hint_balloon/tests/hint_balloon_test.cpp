/*
 * Drives HintBalloons with simulated mouse moves and help events over a window holding one hinted
 * button and one without a hint. The timers are run out at once instead of being waited for. The
 * tests check the timing, the text and colours of the balloon, when it goes away, and that Qt's
 * own tooltip never shows.
 */
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include "ui/hint_balloon/hint_balloon.h"

namespace brisknot::ui {
namespace {

// Runs a wait out at once instead of waiting it.
void RunOut(QTimer& wait) {
  // Restarting at 0 ms makes the timeout due at once; events are processed up to 10 times, until
  // the single-shot timer has fired and gone inactive.
  wait.start(0);
  for (int i = 0; i < 10 && wait.isActive(); ++i) QCoreApplication::processEvents();
}

bool HasColour(const QImage& picture, QRgb colour) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if ((picture.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
  return false;
}

class HintBalloonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(300, 200);
    hinted->setGeometry(10, 10, 120, 30);
    hinted->setToolTip(QStringLiteral("Games in cycle: 20"));
    plain->setGeometry(10, 100, 120, 30);
    window.show();
  }
  void HoverHinted() { QTest::mouseMove(hinted, hinted->rect().center()); }

  // Declared first, so it is constructed before the window and destroyed after it; its application
  // filter is therefore in place for every event of the window's buttons.
  HintBalloons hints;
  QWidget window;
  QPushButton* hinted = new QPushButton(QStringLiteral("Top Ten"), &window);
  QPushButton* plain = new QPushButton(QStringLiteral("Exit"), &window);
};

TEST_F(HintBalloonTest, AHintShowsAQuarterSecondAfterTheMouseComesInRedOnLightYellow) {
  HoverHinted();
  ASSERT_TRUE(hints.ShowDelay().isActive());
  EXPECT_EQ(hints.ShowDelay().interval(), 250);
  EXPECT_EQ(hints.Shown(), nullptr);
  RunOut(hints.ShowDelay());
  ASSERT_NE(hints.Shown(), nullptr);
  EXPECT_EQ(hints.Shown()->text(), "Games in cycle: 20");
  const QImage balloon = hints.Shown()->grab().toImage();
  EXPECT_TRUE(HasColour(balloon, 0xFF0000)) << "red text";
  EXPECT_TRUE(HasColour(balloon, 0xFFFFE1)) << "light yellow body";
}

TEST_F(HintBalloonTest, AHintGoesAfterFiveSecondsOrWhenTheMouseLeaves) {
  HoverHinted();
  RunOut(hints.ShowDelay());
  ASSERT_TRUE(hints.ShownFor().isActive());
  EXPECT_EQ(hints.ShownFor().interval(), 5000);
  RunOut(hints.ShownFor());
  EXPECT_EQ(hints.Shown(), nullptr);

  // The mouse first goes to the button without a hint, so the next hover arrives at the hinted one
  // from elsewhere.
  QTest::mouseMove(plain, plain->rect().center());
  HoverHinted();
  RunOut(hints.ShowDelay());
  ASSERT_NE(hints.Shown(), nullptr);
  // Moving away sends a Leave to the hinted button, which hides the balloon, and the button under
  // the mouse has no hint, so no new delay starts.
  QTest::mouseMove(plain, plain->rect().center());
  EXPECT_EQ(hints.Shown(), nullptr);
  EXPECT_FALSE(hints.ShowDelay().isActive()) << "a control without a hint starts none";
}

// Counts the hint requests a widget gets, as one that shows its own picture.
struct HintRequests : QObject {
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ToolTip) ++count;
    return false;
  }
};

TEST_F(HintBalloonTest, QtsOwnTooltipNeverShowsWhileAWidgetWithoutAHintStillHearsTheRequest) {
  HintRequests requests;
  hinted->installEventFilter(&requests);
  plain->installEventFilter(&requests);
  for (QWidget* widget : {static_cast<QWidget*>(hinted), static_cast<QWidget*>(plain)}) {
    QHelpEvent help(QEvent::ToolTip, widget->rect().center(), widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &help);
  }
  EXPECT_FALSE(QToolTip::isVisible());
  // A count of 1: application filters run before a widget's own filters, so the hinted button's
  // request is swallowed before it gets there, while the other button's request passes through.
  EXPECT_EQ(requests.count, 1);
}

}  // namespace
}  // namespace brisknot::ui
