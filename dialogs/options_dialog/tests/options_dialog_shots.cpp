// Renders every page of the options at window sizes 1 and 3 in every look,
// for looking at: options_dialog_shots OUT_DIR [CODE...] (languages such as
// ENG CHI; English when none are given).
#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include "resources/runtime/builtin_set.h"
#include "resources/runtime/library_search.h"
#include "dialogs/options_dialog/options_dialog.h"
#include "settings/words/words.h"
#include "ui/window_design/look.h"

namespace {

using namespace brisknot;

// Each render gets a fresh store holding only the size, the current language and the look. It has
// no notice function and no passport opener, so renders share no settings.
void RenderPages(const QDir& out, const QString& stem, settings::WindowSize size, ui::WindowLook look) {
  settings::SettingsStore store;
  store.Change([size, look](settings::Settings& s) {
    s.windowSize = size;
    s.language = int(words::CurrentLanguage());
    ui::StoreLook(s, look);
  });
  options::TFormOptions dialog(options::OptionsEnvironment{
      store, {&resources::BuiltInSet(), resources::LibrarySearchFolders()}, {"DejaVu Sans"}, {1920, 1080}, {}});
  dialog.show();
  // Each page is made current and then the whole dialog is grabbed, so the header and the page
  // buttons are in every picture. Pages are numbered from 1 in the file names.
  for (int page = 0; page < dialog.pages()->count(); ++page) {
    dialog.pages()->setCurrentIndex(page);
    dialog.grab().save(out.filePath(stem + QStringLiteral("_page%1.png").arg(page + 1)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The output folder is the current one unless the first argument names another.
  const QDir out(argc > 1 ? argv[1] : ".");
  QStringList wanted{QStringLiteral("ENG")};
  // Any language codes on the command line replace the English default; codes that match no known
  // language produce nothing.
  if (argc > 2) wanted.clear();
  for (int i = 2; i < argc; ++i) wanted << QString::fromLatin1(argv[i]);
  const std::pair<ui::WindowLook, const char*> looks[] = {{ui::WindowLook::kConcise, "concise"},
                                                          {ui::WindowLook::kAristocratic, "aristocratic"},
                                                          {ui::WindowLook::kRibbons, "ribbons"},
                                                          {ui::WindowLook::kPurple, "purple"}};
  for (const words::LanguageInfo& info : words::AllLanguages()) {
    const QString code = QString::fromLatin1(info.code.data(), qsizetype(info.code.size()));
    if (!wanted.contains(code)) continue;
    words::SetCurrentLanguage(info.language);
    for (const auto& [look, lookName] : looks) {
      // Every wanted language is rendered in each of the four looks at both sizes, and each render
      // builds its own dialog.
      for (const auto size : {settings::WindowSize::kSmall, settings::WindowSize::kMedium1}) {
        const QString stem = QStringLiteral("%1_%2_size%3").arg(code, lookName).arg(int(size));
        RenderPages(out, stem, size, look);
      }
    }
  }
  return 0;
}
