#include "table/game_table/card_flight.h"

#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace brisknot::table {
namespace {

const QRgb kTable = qRgb(200, 0, 0);
const QRgb kCard = qRgb(0, 0, 200);

// A 10 x 10 card with its top-left pixel transparent, as cards' round corners are.
QImage Card() {
  QImage card(10, 10, QImage::Format_ARGB32_Premultiplied);
  card.fill(kCard);
  card.setPixel(0, 0, qRgba(0, 0, 0, 0));
  return card;
}

int CardPixels(const QImage& frame) {
  int count = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) count += frame.pixel(x, y) == kCard;
  return count;
}

// What the screen shows the moment a flight ends, before any event redraws
// the table: the flight's last frame.
TEST(CardFlightTest, TheLastFrameShowsTheTableWithTheCardLandedOrErased) {
  for (const bool erase : {false, true}) {
    QWidget host;
    host.resize(60, 20);
    QPalette palette;
    palette.setColor(QPalette::Window, kTable);
    host.setPalette(palette);
    host.setAutoFillBackground(true);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    CardFlight flight(host);

    flight.FlyCard(QPoint(0, 5), QPoint(30, 5), Card(), 6, erase);

    const QImage shown = host.screen()->grabWindow(host.winId()).toImage();
    ASSERT_EQ(shown.size(), host.size());
    EXPECT_FALSE(flight.Running());
    EXPECT_EQ(shown.pixel(5, 10), kTable) << "the take-off place shows the table again";
    EXPECT_EQ(shown.pixel(30, 5), kTable) << "the card's corner lets the table through";
    EXPECT_EQ(CardPixels(shown), erase ? 0 : 99) << "erase " << erase;
    EXPECT_EQ(shown.pixel(35, 10), erase ? kTable : kCard) << "erase " << erase;
  }
}

}  // namespace
}  // namespace brisknot::table
