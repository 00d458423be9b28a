#include "app/program_icon.h"

#include <QDir>

namespace brisknot::app {
namespace {

constexpr const char* kIconName = "brisknot";

// Every size of the icon found in a theme folder laid out as
// <size>x<size>/apps/brisknot.png.
QIcon IconFromThemeFolder(const std::filesystem::path& themeFolder) {
  QIcon icon;
  const QDir folder(QString::fromStdString(themeFolder.string()));
  const QString file = QStringLiteral("/apps/%1.png").arg(QLatin1String(kIconName));
  for (const QString& size : folder.entryList({QStringLiteral("*x*")}, QDir::Dirs)) {
    const QString png = folder.filePath(size + file);
    if (QFileInfo::exists(png)) icon.addFile(png);
  }
  return icon;
}

}  // namespace

QIcon ProgramIcon(const std::filesystem::path& executableFolder) {
  const std::filesystem::path beside = executableFolder.parent_path() / "share" / "icons" / "hicolor";
  return QIcon::fromTheme(QLatin1String(kIconName), IconFromThemeFolder(beside));
}

}  // namespace brisknot::app
