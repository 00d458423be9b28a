#include <QEnterEvent>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include "platform/cursors/animated_cursor.h"

namespace brisknot::platform {
namespace {

// Frames of distinct colours, so that the cursor's picture tells its frame.
QImage Strip(int frames, int side = 16) {
  QImage strip(frames * side, side, QImage::Format_ARGB32);
  QPainter painter(&strip);
  for (int i = 0; i < frames; ++i) painter.fillRect(i * side, 0, side, side, QColor::fromHsv(i * 60, 255, 255));
  return strip;
}

QRgb CursorColour(const QWidget& widget) { return widget.cursor().pixmap().toImage().pixel(0, 0); }

void PointAt(QWidget& widget) {
  widget.setAttribute(Qt::WA_UnderMouse);
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QCoreApplication::sendEvent(&widget, &enter);
}

void LeaveFrom(QWidget& widget) {
  widget.setAttribute(Qt::WA_UnderMouse, false);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&widget, &leave);
}

TEST(AnimatedCursor, PlaysOnlyWhileTheMouseIsOverAWearer) {
  AnimatedCursor cursor(Strip(4), QPoint(3, 2), 1);
  ASSERT_EQ(cursor.FrameCount(), 4);
  EXPECT_EQ(cursor.Current().hotSpot(), QPoint(3, 2));
  QWidget pointed;
  QWidget elsewhere;
  cursor.Wear(&pointed);
  cursor.Wear(&elsewhere);
  EXPECT_EQ(CursorColour(pointed), Strip(4).pixel(0, 0));
  EXPECT_FALSE(cursor.Playing());

  PointAt(pointed);
  EXPECT_TRUE(cursor.Playing());
  QTRY_VERIFY(cursor.CurrentFrame() != 0);
  EXPECT_EQ(CursorColour(pointed), Strip(4).pixel(cursor.CurrentFrame() * 16, 0)) << "the pointed widget follows";
  EXPECT_EQ(CursorColour(elsewhere), Strip(4).pixel(0, 0)) << "a widget nobody points at keeps its frame";

  LeaveFrom(pointed);
  EXPECT_FALSE(cursor.Playing());
}

TEST(AnimatedCursor, TakenOffWidgetsGoBackToTheirParentsCursor) {
  AnimatedCursor cursor(Strip(2), QPoint(0, 0), 1);
  QWidget parent;
  auto* child = new QWidget(&parent);
  parent.setCursor(Qt::CrossCursor);
  cursor.Wear(child);
  EXPECT_TRUE(child->testAttribute(Qt::WA_SetCursor));
  cursor.TakeOff(child);
  EXPECT_FALSE(child->testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ(child->cursor().shape(), Qt::CrossCursor);
  PointAt(*child);
  EXPECT_FALSE(cursor.Playing()) << "a widget that took the cursor off no longer starts it";
}

TEST(AnimatedCursor, SurvivesItsWearersAndBadStrips) {
  AnimatedCursor cursor(Strip(3), QPoint(0, 0), 1);
  auto gone = std::make_unique<QWidget>();
  QWidget stays;
  cursor.Wear(gone.get());
  cursor.Wear(&stays);
  PointAt(stays);
  gone.reset();
  const int start = cursor.CurrentFrame();
  QTRY_VERIFY(cursor.CurrentFrame() != start);

  for (const QImage& bad : {QImage(), QImage(8, 16, QImage::Format_ARGB32)}) {
    AnimatedCursor fallback(bad, QPoint(0, 0), 1);
    EXPECT_EQ(fallback.FrameCount(), 1);
    EXPECT_EQ(fallback.Current().shape(), Qt::PointingHandCursor);
  }
  AnimatedCursor system(Qt::IBeamCursor);
  QWidget edit;
  system.Wear(&edit);
  PointAt(edit);
  EXPECT_FALSE(system.Playing());
  EXPECT_EQ(edit.cursor().shape(), Qt::IBeamCursor);
}

}  // namespace
}  // namespace brisknot::platform
