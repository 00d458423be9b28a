// GLib's headers come first: Qt's keyword macros would break them.
#include <gio/gdesktopappinfo.h>

#include "dialogs/other_games/card_games.h"

#include <QDirIterator>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <memory>
#include <optional>

namespace brisknot::dialogs {
namespace {

constexpr const char* kEntryGroup = G_KEY_FILE_DESKTOP_GROUP;
const QString kOwnEntry = QStringLiteral("brisknot.desktop");

struct GFree {
  void operator()(gchar* text) const { g_free(text); }
  void operator()(gchar** list) const { g_strfreev(list); }
  void operator()(GKeyFile* file) const { g_key_file_free(file); }
  void operator()(GDesktopAppInfo* info) const { g_object_unref(info); }
};
template <typename T>
using GOwned = std::unique_ptr<T, GFree>;

// The locale whose Name[...] stands for each interface language, in its order.
const char* EntryLocale(words::Language language) {
  static constexpr const char* kLocales[] = {"en", "ru", "de", "fr", "es", "zh_TW", "it", "cs", "ja", "ko"};
  return kLocales[int(language)];
}

QString Text(const gchar* text) { return text ? QString::fromUtf8(text) : QString(); }

bool IsCardGame(GDesktopAppInfo* info) {
  const QStringList categories = Text(g_desktop_app_info_get_categories(info)).split(';', Qt::SkipEmptyParts);
  return categories.contains(QStringLiteral("CardGame"));
}

// The Exec line's words without the field codes a launcher fills in, which
// nothing is handed here; "%%" is a plain percent sign.
QStringList CommandWords(GKeyFile* file) {
  GOwned<gchar> exec(g_key_file_get_string(file, kEntryGroup, G_KEY_FILE_DESKTOP_KEY_EXEC, nullptr));
  gchar** parsed = nullptr;
  if (!exec || !g_shell_parse_argv(exec.get(), nullptr, &parsed, nullptr)) return {};
  GOwned<gchar*> words(parsed);
  QStringList command;
  for (gchar** word = parsed; *word; ++word) {
    QString text = QString::fromUtf8(*word);
    if (text.size() == 2 && text[0] == '%' && text[1] != '%') continue;
    command << text.replace(QStringLiteral("%%"), QStringLiteral("%"));
  }
  return command;
}

// The game an entry file describes, or nothing when it is no visible card game.
std::optional<CardGame> ReadEntry(const QString& path, words::Language language) {
  GOwned<GKeyFile> file(g_key_file_new());
  if (!g_key_file_load_from_file(file.get(), path.toUtf8().constData(), G_KEY_FILE_KEEP_TRANSLATIONS, nullptr))
    return std::nullopt;
  // GLib checks the type, TryExec and that the program is installed.
  GOwned<GDesktopAppInfo> info(g_desktop_app_info_new_from_keyfile(file.get()));
  if (!info || g_desktop_app_info_get_is_hidden(info.get()) || !g_app_info_should_show(G_APP_INFO(info.get())) ||
      !IsCardGame(info.get()))
    return std::nullopt;
  QStringList command = CommandWords(file.get());
  if (command.isEmpty()) return std::nullopt;
  GOwned<gchar> name(g_key_file_get_locale_string(file.get(), kEntryGroup, G_KEY_FILE_DESKTOP_KEY_NAME,
                                                  EntryLocale(language), nullptr));
  GOwned<gchar> icon(g_key_file_get_string(file.get(), kEntryGroup, G_KEY_FILE_DESKTOP_KEY_ICON, nullptr));
  GOwned<gchar> folder(g_key_file_get_string(file.get(), kEntryGroup, G_KEY_FILE_DESKTOP_KEY_PATH, nullptr));
  CardGame game{Text(name.get()), Text(icon.get()), command.takeFirst(), command, Text(folder.get())};
  return game;
}

}  // namespace

std::vector<CardGame> FindCardGames(const QStringList& applicationFolders, words::Language language) {
  std::vector<CardGame> games;
  QSet<QString> seen{kOwnEntry};
  for (const QString& folder : applicationFolders) {
    QDirIterator entries(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
      const QString path = entries.next();
      // An entry's name is its path below the folder with '-' for '/'.
      const QString id = QDir(folder).relativeFilePath(path).replace('/', '-');
      if (seen.contains(id)) continue;
      seen.insert(id);
      if (auto game = ReadEntry(path, language)) games.push_back(std::move(*game));
    }
  }
  std::sort(games.begin(), games.end(),
            [](const CardGame& a, const CardGame& b) { return QString::localeAwareCompare(a.name, b.name) < 0; });
  return games;
}

QStringList ApplicationFolders() { return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation); }

bool StartCardGame(const CardGame& game) {
  return QProcess::startDetached(game.program, game.arguments, game.workingFolder);
}

}  // namespace brisknot::dialogs
