#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "ui/notice_box/address_opener.h"

namespace brisknot::dialogs {
namespace {

// What the player sees while the address box is open, then closes it.
struct SeenBox {
  bool shown = false;
  QString text;
  Qt::TextInteractionFlags flags;
};

SeenBox OpenAndLook(const QUrl& address, const DesktopOpener& open) {
  SeenBox seen;
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen.shown = true;
    seen.text = box->text();
    seen.flags = box->textInteractionFlags();
    box->close();
  });
  OpenAddress(nullptr, address, open);
  QApplication::processEvents();  // the look-up runs even when no box blocked
  return seen;
}

TEST(AddressOpener, AnOpenedAddressShowsNothing) {
  QUrl handed;
  const SeenBox seen = OpenAndLook(QUrl("https://example.org/help"), [&handed](const QUrl& url) {
    handed = url;
    return true;
  });
  EXPECT_EQ(handed, QUrl("https://example.org/help"));
  EXPECT_FALSE(seen.shown);
}

TEST(AddressOpener, AnAddressTheDesktopCannotOpenIsShownToCopy) {
  struct Case {
    QUrl address;
    QString shown;
  };
  const Case cases[] = {{QUrl("https://example.org/news?x=1"), "https://example.org/news?x=1"},
                        {QUrl::fromLocalFile("/opt/brisknot/help/ENG/index.html"), "/opt/brisknot/help/ENG/index.html"}};
  for (const Case& c : cases) {
    const SeenBox seen = OpenAndLook(c.address, [](const QUrl&) { return false; });
    ASSERT_TRUE(seen.shown) << c.shown.toStdString();
    EXPECT_TRUE(seen.text.endsWith("\n" + c.shown)) << seen.text.toStdString();
    EXPECT_TRUE(seen.flags & Qt::TextSelectableByMouse);
    EXPECT_TRUE(seen.flags & Qt::TextSelectableByKeyboard);
  }
}

TEST(AddressOpener, ADesktopWithoutABrowserGetsTheBoxToo) {
  // The test platform has no browser to hand an address to, as such a desktop.
  const SeenBox seen = OpenAndLook(QUrl("https://example.org/qels"), {});
  ASSERT_TRUE(seen.shown);
  EXPECT_TRUE(seen.text.contains("https://example.org/qels"));
}

}  // namespace
}  // namespace brisknot::dialogs
