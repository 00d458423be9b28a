#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include "ui/suit_animation/suit_animation.h"

namespace brisknot::ui {
namespace {

TEST(SuitAnimation, EachStepLightsTheNextSuitAndRedrawsTheRow) {
  QWidget dialog;
  dialog.resize(300, 120);
  SuitAnimation suits(&dialog, QRect(10, 10, 180, 100), {Qt::black, QColor(0xA0, 0xA0, 0xA0)}, 46);
  dialog.show();
  suits.Start();
  ASSERT_TRUE(suits.Step().isActive());
  EXPECT_EQ(suits.Step().interval(), 250);
  std::vector<QImage> pictures = {suits.grab().toImage()};
  for (const int expected : {1, 2, 3, 0}) {
    suits.Step().start(0);  // the step comes at once instead of after its wait
    for (int i = 0; i < 10 && suits.Lit() != expected; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(suits.Lit(), expected);
    pictures.push_back(suits.grab().toImage());
  }
  EXPECT_NE(pictures[0], pictures[1]);
  EXPECT_NE(pictures[1], pictures[2]);
  EXPECT_EQ(pictures[0], pictures[4]) << "the row comes round";
  suits.Stop();
  EXPECT_FALSE(suits.Step().isActive());
}

}  // namespace
}  // namespace brisknot::ui
