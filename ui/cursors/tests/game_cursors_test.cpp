/*
 * Checks that GameCursors built from the built-in resource set yields bitmap cursors with their
 * own hotspots and multi-frame animations when its own cursors are on, and Qt's standard shapes
 * when they are off. It also checks that DialogCursors, installed as an application event filter,
 * dresses a dialog and its children with those cursors while the dialog is shown.
 */
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "ui/cursors/dialog_cursors.h"
#include "ui/cursors/game_cursors.h"
#include "resources/runtime/builtin_set.h"

namespace brisknot::cursors {
namespace {

TEST(GameCursors, OwnCursorsComeFromTheBuiltInSetAndPlay) {
  GameCursors cursors(resources::BuiltInSet(), true);
  EXPECT_EQ(cursors.Arrow().shape(), Qt::BitmapCursor);
  EXPECT_EQ(cursors.Arrow().hotSpot(), QPoint(1, 1));
  EXPECT_EQ(cursors.Hand().Current().hotSpot(), QPoint(11, 1)) << "the fingertip points";
  // Hand, Wait and Edit are animated, so each must have more than one frame and its current frame
  // must be a bitmap rather than a system shape.
  for (platform::AnimatedCursor* cursor : {&cursors.Hand(), &cursors.Wait(), &cursors.Edit()}) {
    EXPECT_GT(cursor->FrameCount(), 1);
    EXPECT_EQ(cursor->Current().shape(), Qt::BitmapCursor);
  }
}

TEST(GameCursors, TheSystemsCursorsWhenTheOwnAreOff) {
  GameCursors cursors(resources::BuiltInSet(), false);
  EXPECT_EQ(cursors.Arrow().shape(), Qt::ArrowCursor);
  EXPECT_EQ(cursors.Hand().Current().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(cursors.Wait().Current().shape(), Qt::WaitCursor);
  EXPECT_EQ(cursors.Edit().Current().shape(), Qt::IBeamCursor);
}

TEST(DialogCursors, EveryDialogShownWearsTheGamesCursors) {
  GameCursors cursors(resources::BuiltInSet(), true);
  DialogCursors dresser(cursors);
  // The filter is installed only around show(), so the cursors checked below can only have been
  // set while the dialog and its children were being shown.
  qApp->installEventFilter(&dresser);
  QDialog dialog;
  auto* name = new QLineEdit(&dialog);
  auto* ok = new QPushButton("Ok", &dialog);
  auto* choice = new QRadioButton("Server", &dialog);
  dialog.show();
  qApp->removeEventFilter(&dresser);

  // Hotspots tell the cursors apart: (1, 1) is the arrow, (11, 1) the hand given to the button and
  // the radio button, and (16, 16) the edit cursor given to the line edit.
  EXPECT_EQ(dialog.cursor().hotSpot(), QPoint(1, 1)) << "the arrow";
  EXPECT_EQ(ok->cursor().hotSpot(), QPoint(11, 1)) << "the hand";
  EXPECT_EQ(choice->cursor().hotSpot(), QPoint(11, 1));
  EXPECT_EQ(name->cursor().hotSpot(), QPoint(16, 16)) << "the edit cursor";
  EXPECT_EQ(name->cursor().shape(), Qt::BitmapCursor);
}

}  // namespace
}  // namespace brisknot::cursors
