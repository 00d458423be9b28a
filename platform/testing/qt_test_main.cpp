// The main of every test program that draws or uses Qt's event loop: one
// application object for the whole run, on the offscreen platform, so tests
// need no display. Created here rather than in a static, so that it outlives
// every picture and font the tests make.

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
