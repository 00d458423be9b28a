// The check's main: like the other window tests, on the offscreen platform,
// but with a screen that holds the largest window size.
#include <QApplication>

#include <gtest/gtest.h>

#include "platform/testing/large_screen.h"

int main(int argc, char** argv) {
  const auto screen = brisknot::testing::UseLargeOffscreenScreen();
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
