/*
 * Paints the chat's message list into a single 700 by 500 image. Ten empty bands are drawn first,
 * then each message read from the room goes into the band that BandOfMessage picks for it. A
 * failed read leaves the bands empty and writes NoConnect across the top one. The view decides the
 * order and which messages are marked as the player's own or as new, while the art supplies the
 * sex pictures and the new-message picture. DecoratedGlow separately paints the gradient the
 * decorated look shows under the list.
 */
#include "online/chat_window/chat_list_picture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "online/countries/country_flag.h"
#include "online/news/transport_text.h"
#include "resources/runtime/resource_sources.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"

namespace brisknot::chat {
namespace {

constexpr int kBands = 10;
constexpr int kBandHeight = 50;
constexpr int kHalf = 25;
const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kOwnMark(0, 128, 0);

// Every component runs linearly from `top` on the first row to `bottom` on
// the last, rounded.
void VerticalGradient(QPainter& painter, QRect rows, QColor top, QColor bottom) {
  // Dividing by height − 1 makes the last row exactly `bottom`, and a one-row area gets just
  // `top`. Example: 23 rows running from 200 to 255 give row 11 the value 200 + lround(55 · 11 /
  // 22) = 228.
  const int steps = std::max(1, rows.height() - 1);
  for (int row = 0; row < rows.height(); ++row) {
    const auto mix = [&](int a, int b) { return a + static_cast<int>(std::lround(double(b - a) * row / steps)); };
    painter.setPen(QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()), mix(top.blue(), bottom.blue())));
    painter.drawLine(rows.left(), rows.top() + row, rows.right(), rows.top() + row);
  }
}

void PaintBand(QPainter& painter, int y0) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(kMaroon);
  // A one-pixel outline covers one row more than its height. So the maroon box's bottom edge is
  // the navy box's top, and the navy bottom edge is painted over by the next band's maroon top.
  painter.drawRect(0, y0, kChatListSize.width() - 1, kHalf);
  // The gradients fill the 23 rows inside each box: y0 + 1 to y0 + 23, and y0 + 26 to y0 + 48.
  VerticalGradient(painter, QRect(1, y0 + 1, kChatListSize.width() - 2, 23), QColor(255, 200, 200), Qt::white);
  painter.setPen(kNavy);
  painter.drawRect(0, y0 + kHalf, kChatListSize.width() - 1, kHalf);
  VerticalGradient(painter, QRect(1, y0 + 26, kChatListSize.width() - 2, 23), QColor(200, 200, 255), Qt::white);
}

QString Shown(const std::string& transported) { return QString::fromStdString(news::ShownForm(transported)); }

void PaintMessage(QPainter& painter, const club::TQelRecord& message, int y0, const ChatListView& view,
                  const ChatListArt& art) {
  // Both nicks are in transport form, so they compare directly. A match puts a green strip down
  // the band's left edge.
  if (message.Nick == view.own_nick) painter.fillRect(1, y0 + 1, 3, kBandHeight - 1, kOwnMark);
  painter.setPen(kRed);
  painter.drawText(5, y0 + 4, 55, 20, Qt::AlignLeft | Qt::AlignTop, QString::number(message.Score) + ".");
  if (const auto country = online::ParseCountryCode(QString::fromStdString(message.Country))) {
    painter.drawImage(60, y0 + 6, online::CountryFlag(*country, QSize(18, 12)));
  }
  // Any value other than "M" shows the woman picture.
  painter.drawImage(80, y0 + 4, message.R07 == "M" ? art.man : art.woman);
  painter.setPen(kMaroon);
  const QString where = Shown(message.City) + " : " + Shown(message.R09) + " " + Shown(message.R08) + " : " +
                        Shown(message.Nick);
  painter.drawText(105, y0 + 4, 540, 20, Qt::AlignLeft | Qt::AlignTop, where);
  painter.setPen(kNavy);
  painter.drawText(5, y0 + 29, 640, 20, Qt::AlignLeft | Qt::AlignTop, Shown(message.R10));
  // Only messages numbered above the last seen one get the new marks, one in each half.
  if (message.Score > view.last_seen) {
    painter.drawImage(650, y0 + 5, art.fresh);
    painter.drawImage(650, y0 + 30, art.fresh);
  }
}

}  // namespace

int BandOfMessage(int newest_first_index, bool newest_at_bottom) {
  // Index 0 is the newest message. With newest at the bottom, index 0 lands in band 10 and index 9
  // in band 1; otherwise index 0 is band 1 and index 9 is band 10.
  return newest_at_bottom ? kBands - newest_first_index : newest_first_index + 1;
}

ChatListArt LoadChatListArt(const resources::ResourceContainer& builtIn) {
  return {resources::DecodePicture(builtIn, "FaceMan16"), resources::DecodePicture(builtIn, "FaceWoman16"),
          resources::DecodePicture(builtIn, "GNew")};
}

QImage ChatListPicture(const club::TopTenRead& read, const ChatListView& view, const ChatListArt& art) {
  QImage picture(kChatListSize, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  // The bands are painted before the read is checked, so a failed read still shows the empty
  // frame.
  for (int band = 0; band < kBands; ++band) PaintBand(painter, band * kBandHeight);
  painter.setFont(ui::SerifRoleFont(16, true));
  if (!read.ok) {
    painter.setPen(kRed);
    painter.drawText(QRect(0, 4, kChatListSize.width(), 20), Qt::AlignHCenter | Qt::AlignTop,
                     ui::WordText(words::MessageId::NoConnect));
    return picture;
  }
  for (int i = 0; i < kBands; ++i) {
    // Only entries 0 to 9 are read, so a successful read must hold at least ten entries.
    const club::TQelRecord& message = read.entries[static_cast<std::size_t>(i)];
    // Entries whose nick is "#" are skipped, and their bands stay empty.
    if (message.Nick == "#") continue;
    // Band 1 starts at y 0, so band b starts at (b − 1) · 50.
    PaintMessage(painter, message, (BandOfMessage(i, view.newest_at_bottom) - 1) * kBandHeight, view, art);
  }
  return picture;
}

QImage DecoratedGlow(int width) {
  const QColor lilac(230, 190, 250);
  QImage glow(width, 300, QImage::Format_RGB32);
  QPainter painter(&glow);
  // The two gradients cover all 300 rows between them, so the image needs no fill first.
  VerticalGradient(painter, QRect(0, 0, width, 190), Qt::black, lilac);
  VerticalGradient(painter, QRect(0, 190, width, 110), lilac, Qt::black);
  return glow;
}

}  // namespace brisknot::chat
