#pragma once

#include <QGuiApplication>

namespace brisknot::art {

// Fonts and GIF reading need a QGuiApplication; the tests draw off screen.
inline void EnsureApp() {
  static int argc = 1;
  static char name[] = "picture_art_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
}

}  // namespace brisknot::art
