// Renders the menu with its calendar on a day of several holidays and on an
// ordinary day, in English and Russian, in window sizes 1 and 5, to PNG files:
// menu_calendar_shots OUT_DIR
#include <QApplication>
#include <QDir>

#include "resources/runtime/builtin_set.h"
#include "resources/runtime/library_search.h"
#include "resources/runtime/table_background.h"
#include "settings/words/words.h"
#include "ui/layout/window_scale.h"
#include "shell/menu/menu_screen.h"

namespace {

using namespace brisknot;

struct Day {
  const char* name;
  QDateTime when;
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QDir out(argc > 1 ? argv[1] : ".");
  const resources::ResourceSources sources{&resources::BuiltInSet(), resources::LibrarySearchFolders()};
  const Day days[] = {{"holidays", QDateTime(QDate(2024, 9, 8), QTime(9, 5, 40, 700))},
                      {"ordinary", QDateTime(QDate(2026, 12, 15), QTime(23, 59, 10, 200))}};
  for (const int size : {1, 5}) {
    const layout::ClientSize client = *layout::FixedClientSize(size);
    resources::TableBackground background;
    resources::LoadBackground({1, 0, false, size == 1, QSize(client.width, client.height)}, sources, background);
    for (const words::Language language : {words::Language::English, words::Language::Russian}) {
      words::SetCurrentLanguage(language);
      for (const Day& day : days) {
        shell::MenuScreen menu;
        menu.Calendar().SetClock([&day] { return day.when; });
        shell::MenuLook look;
        look.scale = layout::ScaleForWindowSize(size, client);
        look.client = QSize(client.width, client.height);
        look.background = &background;
        const std::string_view suffix = words::InfoOf(language).pictureSuffix;
        look.languageSuffix = QString::fromUtf8(suffix.data(), qsizetype(suffix.size()));
        look.members = {"Alice", "Boris", "Carmen", "Dmitri"};
        menu.Build(look);
        menu.show();
        // One page turn: the right picture shows the first holiday, if any.
        menu.Calendar().TearOff().TurnPage();
        QApplication::processEvents();
        const QString code = QString::fromUtf8(words::InfoOf(language).code.data(), 3);
        menu.grab().save(out.filePath(QString("menu_calendar_%1_%2_size%3.png").arg(day.name, code).arg(size)));
      }
    }
  }
  return 0;
}
