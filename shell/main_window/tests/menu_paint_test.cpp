// A menu tick repaints only what changes on the screen: the lamps whose
// picture changes and the pixels of an animation frame that differ.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <map>

#include "shell/menu/builtin_pictures.h"
#include "shell/menu/menu_animation.h"
#include "shell/menu/menu_bulletins.h"
#include "shell/menu/siren_pictures.h"
#include "shell/menu/menu_screen.h"
#include "shell/menu/side_picture.h"

namespace brisknot::shell {
namespace {

// Keeps, for every watched widget, the area its paint events covered.
class PaintLog : public QObject {
 public:
  void Watch(QWidget* widget) {
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
  }
  // Delivers the pending repaints, then forgets what was painted before.
  void Settle() {
    QCoreApplication::sendPostedEvents();
    painted.clear();
  }
  // Delivers the pending repaints and keeps them.
  void Deliver() { QCoreApplication::sendPostedEvents(); }

  std::map<const QObject*, QRegion> painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted[watched] += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

// The menu's children of one kind (these kinds carry no meta-object of their own).
template <typename Kind>
std::vector<const QObject*> ChildrenOf(const QWidget& parent) {
  std::vector<const QObject*> found;
  for (QWidget* child : parent.findChildren<QWidget*>()) {
    if (dynamic_cast<Kind*>(child)) found.push_back(child);
  }
  return found;
}

void ShowAndWait(QWidget& widget) {
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
}

// Some lamps keep their pictures from one phase to the next.
constexpr std::array<LampRow, kLampPhases> kSteadyLamps{
    {{0, 1, 2}, {0, 1, 2}, {0, 3, 2}, {5, 4, 3}, {5, 4, 3}, {1, 4, 3}}};

struct LampStep {
  int from;
  int to;
  std::vector<int> repainted;
};

TEST(SidePicturePaint, RepaintsOnlyAroundTheLampsWhosePictureChanges) {
  SidePicture picture(QImage(100, 200, QImage::Format_RGB32), kSteadyLamps, nullptr);
  ShowAndWait(picture);
  PaintLog log;
  log.Watch(&picture);
  const LampStep steps[] = {{0, 1, {}}, {1, 2, {1}}, {2, 3, {0, 1, 2}}, {3, 4, {}}, {4, 5, {0}}, {5, 0, {0, 1, 2}}};
  for (const LampStep& step : steps) {
    picture.ShowPhase(step.from);
    log.Settle();
    picture.ShowPhase(step.to);
    log.Deliver();
    QRect expected;
    for (int lamp : step.repainted) expected |= SidePicture::LampArea(lamp);
    if (expected.isEmpty()) {
      EXPECT_EQ(log.painted.count(&picture), 0u) << step.from << " to " << step.to;
    } else {
      EXPECT_EQ(log.painted[&picture], QRegion(expected)) << step.from << " to " << step.to;
    }
  }
}

// Every phase shows each lamp's own piece of the lamp strip over the picture.
TEST(SidePicturePaint, EveryPhaseShowsItsLampsOverThePicture) {
  QImage plain(100, 200, QImage::Format_RGB32);
  plain.fill(Qt::darkCyan);
  SidePicture picture(plain, kSteadyLamps, nullptr);
  const QImage strip = BuiltInPicture("ImageList2");
  ASSERT_FALSE(strip.isNull());
  for (int phase : {3, 0, 5, 1, 4, 2}) {
    picture.ShowPhase(phase);
    QImage expected = plain.copy();
    QPainter painter(&expected);
    for (int lamp = 0; lamp < kLampsPerSide; ++lamp) {
      const QRect area = SidePicture::LampArea(lamp);
      painter.drawImage(area.topLeft(), strip, QRect(QPoint(kSteadyLamps[phase][lamp] * area.width(), 0), area.size()));
    }
    painter.end();
    EXPECT_EQ(picture.grab().toImage().convertToFormat(QImage::Format_RGB32), expected) << "phase " << phase;
  }
}

QImage Filled(QColor colour) {
  QImage image(40, 30, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

TEST(MenuAnimationPaint, RepaintsOnlyThePixelsAFrameChanges) {
  QImage spotted = Filled(Qt::red);
  spotted.setPixelColor(12, 7, Qt::blue);
  spotted.setPixelColor(20, 9, Qt::blue);
  // The second frame repeats the first.
  MenuAnimation animation({{Filled(Qt::red), 50}, {Filled(Qt::red), 60}, {spotted, 70}}, nullptr);
  animation.resize(40, 30);
  ShowAndWait(animation);
  PaintLog log;
  log.Watch(&animation);
  log.Settle();

  animation.ShowNextFrame();
  log.Deliver();
  EXPECT_EQ(animation.CurrentFrame(), 1);
  EXPECT_EQ(animation.FrameDelayMs(), 60);
  EXPECT_EQ(log.painted.count(&animation), 0u) << "a frame that looks like the last is not painted";

  animation.ShowNextFrame();
  log.Deliver();
  EXPECT_EQ(log.painted[&animation], QRegion(12, 7, 9, 3));
  EXPECT_EQ(animation.grab().toImage().pixelColor(20, 9), QColor(Qt::blue));

  log.Settle();
  animation.ShowNextFrame();
  log.Deliver();
  EXPECT_EQ(animation.CurrentFrame(), 0) << "after the last frame comes the first";
  EXPECT_EQ(log.painted[&animation], QRegion(12, 7, 9, 3));
}

// A frame of another size, as a damaged file may hold, shows within the
// first frame's picture: cut where larger, transparent where smaller.
TEST(MenuAnimationPaint, AFrameOfAnotherSizeShowsWithinTheFirstOnesPicture) {
  QImage larger(60, 50, QImage::Format_ARGB32);
  larger.fill(Qt::blue);
  QImage smaller(10, 10, QImage::Format_ARGB32);
  smaller.fill(Qt::green);
  MenuAnimation animation({{Filled(Qt::red), 50}, {larger, 50}, {smaller, 50}}, nullptr);
  animation.resize(40, 30);
  ShowAndWait(animation);

  animation.ShowNextFrame();
  QImage shown = animation.grab().toImage();
  EXPECT_EQ(shown.pixelColor(39, 29), QColor(Qt::blue));

  animation.ShowNextFrame();
  shown = animation.grab().toImage();
  EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::green));
  EXPECT_EQ(shown.pixelColor(39, 29), QColor(Qt::black)) << "the background through the padding";
  EXPECT_EQ(animation.CurrentFrame(), 2);
}

// A siren's light turns with the menu's steps: a frame per 100 ms of them,
// late steps counted whole, and only while it calls.
TEST(SirenLight, TurnsAFrameForEachHundredMillisecondsOfMenuSteps) {
  QWidget menu;
  Siren siren("RxGIFAnNews", kNewsSiren, &menu);
  siren.Advance(Siren::kFrameMs);
  EXPECT_EQ(siren.frame(), 0u) << "a quiet siren stands still";
  siren.Animate(true);
  for (int step = 0; step < 4; ++step) siren.Advance(20);
  EXPECT_EQ(siren.frame(), 0u);
  siren.Advance(20);
  EXPECT_EQ(siren.frame(), 1u);
  siren.Advance(3 * Siren::kFrameMs);
  EXPECT_EQ(siren.frame(), 4u);
  siren.Animate(false);
  EXPECT_EQ(siren.frame(), 0u);
}

class MenuPaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MenuLook look;
    look.client = QSize(760, 500);
    look.languageSuffix = "Eng";
    menu_.Build(look);
    ASSERT_NO_FATAL_FAILURE(ShowAndWait(menu_));
    log_.Watch(&menu_);
    log_.Settle();
  }

  // The widgets that were painted since the last settle, and where.
  QRegion PaintedOutside(const std::vector<const QObject*>& allowed) const {
    QRegion elsewhere;
    for (const auto& [widget, region] : log_.painted) {
      if (std::find(allowed.begin(), allowed.end(), widget) == allowed.end()) elsewhere += region;
    }
    return elsewhere;
  }

  MenuScreen menu_;
  PaintLog log_;
};

TEST_F(MenuPaintTest, ATickPaintsTheLampsAndNothingElse) {
  const auto sides = ChildrenOf<SidePicture>(menu_);
  ASSERT_EQ(sides.size(), 2u);
  for (int tick = 0; tick < 2 * kLampPhases; ++tick) {
    menu_.MenuTick(0);  // the clock stands: no frame is due
    log_.Deliver();
  }
  EXPECT_TRUE(PaintedOutside({sides[0], sides[1]}).isEmpty());
  QRect lamps;
  for (int lamp = 0; lamp < kLampsPerSide; ++lamp) lamps |= SidePicture::LampArea(lamp);
  for (const QObject* side : sides) EXPECT_EQ(log_.painted[side], QRegion(lamps)) << "every lamp changes on every tick";
}

// The lamps are painted within the tick itself: a repaint left to the loop
// would cost it a second pass on every tick.
TEST_F(MenuPaintTest, ATickPaintsItsLampsBeforeTheLoopRunsAgain) {
  const auto sides = ChildrenOf<SidePicture>(menu_);
  ASSERT_EQ(sides.size(), 2u);
  QRect lamps;
  for (int lamp = 0; lamp < kLampsPerSide; ++lamp) lamps |= SidePicture::LampArea(lamp);
  for (int tick = 0; tick < kLampPhases; ++tick) {
    menu_.MenuTick(0);
    for (const QObject* side : sides) EXPECT_EQ(log_.painted[side], QRegion(lamps)) << "tick " << tick;
    log_.painted.clear();
  }
}

TEST_F(MenuPaintTest, AnAnimationIsPaintedOnlyWhenItsFrameAdvances) {
  const auto animations = ChildrenOf<MenuAnimation>(menu_);
  ASSERT_EQ(animations.size(), 2u);
  const auto sides = ChildrenOf<SidePicture>(menu_);
  const QSize frameSize = static_cast<const QWidget*>(animations[0])->size();
  int frames[2] = {0, 0};
  for (int tick = 0; tick < 400; ++tick) {
    const int shown[2] = {menu_.AnimationFrame(0), menu_.AnimationFrame(1)};
    menu_.MenuTick(20);
    log_.Deliver();
    EXPECT_TRUE(PaintedOutside({sides[0], sides[1], animations[0], animations[1]}).isEmpty()) << "tick " << tick;
    for (int which = 0; which < 2; ++which) {
      const QRect changed = log_.painted[animations[which]].boundingRect();
      if (menu_.AnimationFrame(which) == shown[which]) {
        EXPECT_TRUE(changed.isEmpty()) << "tick " << tick << ": a frame that did not advance is not painted";
      } else {
        ++frames[which];
        EXPECT_LT(changed.width() * changed.height(), frameSize.width() * frameSize.height())
            << "tick " << tick << ": only the pixels that change, not the whole frame";
      }
    }
    log_.Settle();
  }
  EXPECT_GT(frames[0], 25) << "both animations played";
  EXPECT_GT(frames[1], 25);
}

}  // namespace
}  // namespace brisknot::shell
