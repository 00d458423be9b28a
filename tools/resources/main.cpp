// brisknot-resources: looks into the built-in set and the add-on libraries.

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "contact_sheet.h"
#include "platform/atomic_file.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/library_search.h"
#include "resources/runtime/resource_info.h"

namespace {

using brisknot::resources::ResourceContainer;

constexpr std::string_view kUsage =
    "usage: brisknot-resources list [LIBRARY]\n"
    "       brisknot-resources sheet OUT.png [LIBRARY [PATTERN]]\n"
    "       brisknot-resources play NAME OUT.wav [LIBRARY]\n"
    "       brisknot-resources --help\n";

constexpr std::string_view kHelp =
    "Looks into the game's pictures, sounds and tunes.\n"
    "  list      prints every resource, one a line: its name, then its kind and\n"
    "            size (pixels for pictures, seconds for sounds, bytes otherwise)\n"
    "  sheet     draws a labelled contact sheet of the pictures into OUT.png;\n"
    "            PATTERN (wildcards, any case, for example \"*FloB\") picks some\n"
    "  play      writes the sound NAME (any case) to OUT.wav; without LIBRARY it\n"
    "            is looked for in the built-in set, then in every library\n"
    "Without LIBRARY the built-in set is shown. LIBRARY is an add-on library's\n"
    "name (QelCards06A.dll, QelCards06A) looked for where the game looks, or the\n"
    "path of a library file.\n";

std::optional<ResourceContainer> OpenByName(const std::string& argument) {
  std::error_code error;
  if (std::filesystem::is_regular_file(argument, error)) return brisknot::resources::OpenLibraryFile(argument);
  for (const brisknot::resources::AddOnLibrary library : brisknot::resources::kAllAddOnLibraries) {
    const QString fileName = QString::fromLatin1(brisknot::resources::LibraryFileName(library));
    const QString wanted = QString::fromStdString(argument);
    if (wanted.compare(fileName, Qt::CaseInsensitive) == 0 || wanted.compare(fileName.chopped(4), Qt::CaseInsensitive) == 0)
      return brisknot::resources::OpenLibrary(library, brisknot::resources::LibrarySearchFolders());
  }
  return std::nullopt;
}

// The built-in set when no library is named.
std::optional<ResourceContainer> Open(int argc, char** argv, int index) {
  if (index >= argc) return brisknot::resources::BuiltInSet();
  std::optional<ResourceContainer> container = OpenByName(argv[index]);
  if (!container) std::cerr << "brisknot-resources: cannot find or read the library " << argv[index] << "\n";
  return container;
}

int List(const ResourceContainer& container) {
  for (const QString& fileName : container.FileNames()) {
    const std::optional<QByteArray> bytes = container.Data(fileName);
    const QString description = bytes ? brisknot::resources::DescribeForPeople(
                                            brisknot::resources::DescribeResource(fileName, *bytes))
                                      : QStringLiteral("damaged");
    std::cout << fileName.section(u'.', 0, -2).toStdString() << "\t" << description.toStdString() << "\n";
  }
  return 0;
}

int Sheet(const ResourceContainer& container, const char* output, const QString& pattern) {
  const QImage sheet = brisknot::tools::RenderContactSheet(container, pattern);
  if (sheet.isNull()) {
    std::cerr << "brisknot-resources: no pictures to show\n";
    return 1;
  }
  if (!sheet.save(QString::fromLocal8Bit(output), "PNG")) {
    std::cerr << "brisknot-resources: cannot write " << output << "\n";
    return 1;
  }
  return 0;
}

std::optional<QByteArray> FindSound(const QString& name, int argc, char** argv) {
  if (argc > 4) {
    const std::optional<ResourceContainer> library = Open(argc, argv, 4);
    return library ? library->Data(name) : std::nullopt;
  }
  if (std::optional<QByteArray> sound = brisknot::resources::BuiltInSet().Data(name)) return sound;
  for (const brisknot::resources::AddOnLibrary library : brisknot::resources::kAllAddOnLibraries)
    if (const std::optional<ResourceContainer> container =
            brisknot::resources::OpenLibrary(library, brisknot::resources::LibrarySearchFolders()))
      if (std::optional<QByteArray> sound = container->Data(name)) return sound;
  return std::nullopt;
}

int Play(int argc, char** argv) {
  const QString name = QString::fromLocal8Bit(argv[2]);
  const std::optional<QByteArray> sound = FindSound(name, argc, argv);
  if (!sound || !brisknot::resources::ReadWavFormat(*sound)) {
    std::cerr << "brisknot-resources: no sound named " << argv[2] << "\n";
    return 1;
  }
  if (!brisknot::platform::WriteFileAtomically(argv[3], std::string_view(sound->constData(), sound->size()))) {
    std::cerr << "brisknot-resources: cannot write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}

int Usage() {
  std::cerr << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);  // fonts for the sheet's labels, image plugins
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "--help" || command == "-h") {
    std::cout << kUsage << "\n" << kHelp;
    return 0;
  }
  if (command == "list" && argc <= 3) {
    const std::optional<ResourceContainer> container = Open(argc, argv, 2);
    return container ? List(*container) : 1;
  }
  if (command == "sheet" && argc >= 3 && argc <= 5) {
    const std::optional<ResourceContainer> container = Open(argc, argv, 3);
    return container ? Sheet(*container, argv[2], argc == 5 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("*"))
                     : 1;
  }
  if (command == "play" && (argc == 4 || argc == 5)) return Play(argc, argv);
  return Usage();
}
