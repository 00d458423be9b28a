#include "platform/testing/large_screen.h"

#include <QDir>

namespace brisknot::testing {

std::unique_ptr<QTemporaryFile> UseLargeOffscreenScreen() {
  auto description = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/brisknot_screen_XXXXXX.json"));
  if (!description->open()) return description;
  description->write(R"({"screens": [{"name": "Large", "x": 0, "y": 0, "width": 1920, "height": 1200,
                         "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})");
  description->flush();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + description->fileName().toUtf8());
  return description;
}

}  // namespace brisknot::testing
