#include <QGuiApplication>
#include <QLoggingCategory>
#include <gtest/gtest.h>

// Painting text and SVGs needs a Gui application; no screen is needed.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // A test opens a missing deck on purpose; its warning is expected.
  QLoggingCategory::setFilterRules("qt.svg.warning=false");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
