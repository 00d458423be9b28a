#include <QGuiApplication>

#include <gtest/gtest.h>

// Pictures decode through Qt's image plugins, which want an application.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
