// Renders the history window over two history files in every look, for
// looking at: history_window_shots OUT_DIR [RUS]

#include <QApplication>
#include <QTemporaryDir>

#include "history/files/history_file.h"
#include "platform/atomic_file.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/library_search.h"
#include "history/history_window/history_window.h"
#include "settings/words/words.h"
#include "ui/window_design/look.h"

namespace {

using namespace brisknot;

void WriteFile(const std::filesystem::path& folder, int number, int matches) {
  const char* names[] = {"Anna", "Anna/Boris", "Anna", "Zed/Anna"};
  const history::GameType types[] = {history::GameType::kLocal, history::GameType::kNetwork,
                                     history::GameType::kAccount, history::GameType::kTournament};
  std::vector<std::string> lines;
  for (int i = 0; i < matches; ++i)
    lines.push_back(history::RecordLine(
        {9 + i % 12, (7 * i) % 60, 1 + i % 28, 11, 2026, names[i % 4], 3 + i % 9, (i * 37) % 150 - 40, i * 0.37 - 2,
         types[i % 4]}));
  platform::WriteFileAtomically(history::HistoryFilePath(folder, number), history::HistoryFileBytes(lines));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 2) return 2;
  if (argc > 2 && QString(argv[2]) == "RUS") words::SetCurrentLanguage(words::Language::Russian);
  QTemporaryDir dir;
  const std::filesystem::path folder = dir.path().toStdString();
  WriteFile(folder, 1, 6);
  WriteFile(folder, 2, 30);
  const std::pair<ui::WindowLook, const char*> looks[] = {{ui::WindowLook::kConcise, "concise"},
                                                          {ui::WindowLook::kAristocratic, "aristocratic"},
                                                          {ui::WindowLook::kRibbons, "ribbons"},
                                                          {ui::WindowLook::kPurple, "purple"}};
  const resources::ResourceSources sources{&resources::BuiltInSet(), resources::LibrarySearchFolders()};
  for (const auto& [look, name] : looks) {
    settings::SettingsStore store;
    store.Change([look](settings::Settings& s) { ui::StoreLook(s, look); });
    history::TFHistory window(ui::DesignHost{store, sources, [](const QString&) {}}, folder);
    window.show();
    window.grab().save(QString("%1/history_%2.png").arg(argv[1], name));
  }
  return 0;
}
