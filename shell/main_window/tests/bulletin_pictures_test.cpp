/*
 * Checks pixel by pixel that the menu's news and chat panel, its two sirens and the statistics
 * dial draw the built-in pictures, with the menu built at the largest fixed window size against a
 * club server started on loopback. The fixture builds the menu, then the bulletins over that built
 * menu, and then shows the window. Each test drives the bulletins or a dial, grabs the drawn image
 * and compares it with decoded built-in pictures at fixed offsets.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>

#include "online/club/club_addresses.h"
#include "online/club/tests/club_server_process.h"
#include "platform/testing/picture_shown.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/resource_sources.h"
#include "resources/runtime/table_background.h"
#include "ui/layout/window_scale.h"
#include "shell/menu/menu_bulletins.h"
#include "shell/menu/menu_screen.h"
#include "shell/menu/statistics_dial.h"

namespace brisknot::shell::testing {
namespace {

QImage BuiltIn(const QString& name) { return resources::DecodePicture(resources::BuiltInSet(), name); }

// The first frame of a built-in GIF.
QImage FirstFrame(const char* name) {
  // A name missing from the built-in set gives an empty array through value_or, so the reader
  // yields a null image instead of the optional throwing.
  QByteArray gif = resources::BuiltInSet().Data(name).value_or(QByteArray());
  QBuffer buffer(&gif);
  // A single read gives the GIF's first frame, which is the frame the sirens' pixmaps are compared
  // against.
  return QImageReader(&buffer, "gif").read();
}

using brisknot::testing::ShowsAt;

// The menu of the largest window with its news and chat corner and its
// dial, against a real club on loopback.
class BulletinPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Start());
    // The club's address is built from the port that the started server reports.
    link_ = std::make_unique<club::ClubLink>(*club::AddressesOf("http://127.0.0.1:" + std::to_string(server_.http_port())));
    // Size 5 gives the largest window, and only that menu has the news and chat panel.
    const layout::ClientSize client = *layout::FixedClientSize(5);
    window_.setFixedSize(client.width, client.height);
    menu_ = new MenuScreen(&window_);
    MenuLook look;
    look.scale = layout::ScaleForWindowSize(5, client);
    look.client = QSize(client.width, client.height);
    look.background = &background_;
    look.languageSuffix = "Eng";
    // The menu is built before MenuBulletins is created, because the bulletins are handed the
    // built menu.
    menu_->Build(look);
    // The hooks ignore sounds, links and opened windows, and the polling scene hook answers fixed
    // flags. The scale hook returns the menu's own factor, so the bulletins draw at the same scale
    // as the menu.
    const MenuBulletins::Hooks hooks{[](std::string_view) {}, [](const QUrl&) {}, [](QWidget*) {},
                                     [] { return news::PollingScene{true, false, false}; },
                                     [k = look.scale.k] { return k; }};
    bulletins_ = new MenuBulletins(window_, *menu_, *link_, family_.path().toStdString(),
                                   ui::DesignHost{store_, sources_, [](const QString&) {}}, hooks);
    // Widgets report themselves visible only once their window is shown, so the panel checks need
    // the window up.
    window_.show();
  }

  // Members are destroyed in reverse order, so the window and its children go before the link, and
  // the server process stops last.
  club::testing::ClubServerProcess server_;
  std::unique_ptr<club::ClubLink> link_;
  QTemporaryDir family_;
  settings::SettingsStore store_;
  resources::ResourceSources sources_{&resources::BuiltInSet(), {}};
  resources::TableBackground background_;
  QWidget window_;
  MenuScreen* menu_ = nullptr;
  MenuBulletins* bulletins_ = nullptr;
};

TEST_F(BulletinPicturesTest, TheSirensAndTheirShelfAreTheBuiltInPictures) {
  // Entering the menu is what brings the panel up, and the test stops at once if it stays hidden.
  bulletins_->MenuEntered(true);
  ASSERT_TRUE(bulletins_->panel().isVisible());
  const QImage panel = bulletins_->panel().pixmap().toImage();
  // These offsets are where the news and chat pictures sit inside the panel's pixmap at this
  // scale.
  EXPECT_TRUE(ShowsAt(panel, BuiltIn("GNews072"), {30, 20}));
  EXPECT_TRUE(ShowsAt(panel, BuiltIn("GChat072"), {107, 22}));
  for (const auto& [siren, picture] : {std::pair{&bulletins_->newsSiren(), "GSirenaB"},
                                       std::pair{&bulletins_->chatSiren(), "GSirenaR"}}) {
    SCOPED_TRACE(picture);
    // Each siren's current pixmap must match the first frame of its own GIF at the origin.
    EXPECT_TRUE(ShowsAt(siren->pixmap().toImage(), FirstFrame(picture), {0, 0}));
  }
}

TEST_F(BulletinPicturesTest, EachDialItemDrawsItsOwnDigits) {
  auto* face = menu_->findChild<QWidget*>("ImClock2");
  ASSERT_NE(face, nullptr);
  // The account hook returns a default account, so only the club's figures feed the dial.
  StatisticsDial dial(*face, *link_, [] { return statistics::DialAccount{}; });
  // An empty club: the best Android and account scores read "00".
  for (const auto& [mode, stem] : {std::pair{statistics::DialMode::kBestAndroid, "GYClock"},
                                   std::pair{statistics::DialMode::kBestAccount, "GVClock"}}) {
    SCOPED_TRACE(stem);
    dial.Show(mode);
    // The reading is checked before the picture, so a wrong value can be told apart from a wrong
    // drawing.
    ASSERT_EQ(dial.reading().value, "00");
    const QImage shot = dial.grab().toImage();
    // Both digit places, 20 pixels apart at x 38 and 58, must show the item's own zero picture,
    // which is the stem followed by "0".
    EXPECT_TRUE(ShowsAt(shot, BuiltIn(QString(stem) + "0"), {38, 15}));
    EXPECT_TRUE(ShowsAt(shot, BuiltIn(QString(stem) + "0"), {58, 15}));
  }
}

}  // namespace
}  // namespace brisknot::shell::testing
