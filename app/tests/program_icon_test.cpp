#include "app/program_icon.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace brisknot::app {
namespace {

namespace fs = std::filesystem;

// The tests run from bin/ as the game does; the build renders the icon into
// share/icons/hicolor beside it.
fs::path BuildBin() { return QCoreApplication::applicationDirPath().toStdString(); }
fs::path BuildTheme() { return BuildBin().parent_path() / "share" / "icons" / "hicolor"; }

QImage Rendered(int size) {
  return QImage(QString::fromStdString((BuildTheme() / (std::to_string(size) + "x" + std::to_string(size)) /
                                        "apps" / "brisknot.png")
                                           .string()));
}

// The icon at `size` as the taskbar draws it.
QImage Shown(const QIcon& icon, int size) {
  return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The desktop's icon themes are left out, so that only the files beside the
// executable under test count.
class ProgramIconTest : public ::testing::Test {
 protected:
  void SetUp() override { QIcon::setThemeSearchPaths({}); }
  void TearDown() override { QIcon::setThemeSearchPaths(desktopThemes_); }

 private:
  const QStringList desktopThemes_ = QIcon::themeSearchPaths();
};

TEST_F(ProgramIconTest, TheGameInTheBuildTreeWearsTheDesktopEntrysIconInEverySize) {
  const QIcon icon = ProgramIcon(BuildBin());
  ASSERT_FALSE(icon.isNull());
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QImage rendered = Rendered(size);
    ASSERT_FALSE(rendered.isNull()) << size;
    EXPECT_EQ(Shown(icon, size), rendered.convertToFormat(QImage::Format_ARGB32_Premultiplied)) << size;
  }
}

// Installed under a prefix the desktop does not search, the game finds its
// icon in share/ beside its games/ folder.
TEST_F(ProgramIconTest, AnInstalledGameFindsItsIconBesideItsFolder) {
  QTemporaryDir prefix;
  ASSERT_TRUE(prefix.isValid());
  const fs::path root = prefix.path().toStdString();
  fs::create_directories(root / "games");
  fs::create_directories(root / "share" / "icons");
  fs::copy(BuildTheme(), root / "share" / "icons" / "hicolor", fs::copy_options::recursive);
  const QIcon icon = ProgramIcon(root / "games");
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(Shown(icon, 48), Rendered(48).convertToFormat(QImage::Format_ARGB32_Premultiplied));
  EXPECT_TRUE(ProgramIcon(root / "elsewhere" / "bin").isNull()) << "no icon is made up where none lies";
}

}  // namespace
}  // namespace brisknot::app
