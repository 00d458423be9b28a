// Renders every program window in the given languages (codes such as ENG DEU
// CHI; all when none are given) to PNG files, for looking at them:
// text_fit_shots OUT_DIR [CODE...]
#include <QApplication>
#include <QDir>

#include "platform/testing/large_screen.h"
#include "app/text_fit/program_windows.h"
#include "settings/words/words.h"

int main(int argc, char** argv) {
  const auto screen = brisknot::testing::UseLargeOffscreenScreen();
  QApplication application(argc, argv);
  const QDir out(argc > 1 ? argv[1] : ".");
  QStringList wanted;
  for (int i = 2; i < argc; ++i) wanted << QString::fromLatin1(argv[i]);
  for (const brisknot::words::LanguageInfo& info : brisknot::words::AllLanguages()) {
    const QString code = QString::fromLatin1(info.code.data(), qsizetype(info.code.size()));
    if (!wanted.isEmpty() && !wanted.contains(code)) continue;
    brisknot::words::SetCurrentLanguage(info.language);
    for (const brisknot::text_fit::ProgramWindow& entry : brisknot::text_fit::ProgramWindows()) {
      const brisknot::text_fit::OpenedWindow opened = entry.open();
      if (!opened.window) continue;
      const QString stem = code + QLatin1Char('_') + QString(entry.name).replace(QLatin1Char(' '), QLatin1Char('_'));
      opened.window->grab().save(out.filePath(stem + QStringLiteral(".png")));
      int step = 0;
      for (const brisknot::text_fit::WindowState& state : opened.states) {
        state.enter();
        opened.window->grab().save(out.filePath(stem + QStringLiteral("_%1.png").arg(++step)));
      }
    }
  }
  return 0;
}
