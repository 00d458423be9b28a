// Writes the program's desktop icon: the intro's logo from the built-in set.

#include <QGuiApplication>
#include <QImage>

#include <cstdio>

#include "resources/runtime/builtin_set.h"
#include "resources/runtime/resource_sources.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: brisknot_make_icon OUT.png\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QImage logo = brisknot::resources::DecodePicture(brisknot::resources::BuiltInSet(), "Logo");
  if (logo.isNull() || !logo.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "brisknot_make_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
