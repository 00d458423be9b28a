/*
 * Turns two-letter card codes into drawing on the table. A face code is mapped to a picture index
 * in the configured card pictures. In the small set it is drawn as a one-pixel outline with the
 * picture inside; in the big set it is resampled with round corners and cached by code until the
 * next Configure. Special codes draw tints, empty places and knock places from named table
 * pictures, and Sprite paints any code into a transparent card-sized image for a flight.
 */
#include "table/game_table/card_painter.h"

#include <QPainterPath>

#include <algorithm>

#include "engine/card.h"

namespace brisknot::table {

namespace {

// The picture index of a card code, or -1 for anything that is not a card.
int FaceIndex(const QString& code) {
  // Anything but exactly two characters is not a card.
  if (code.size() != 2) return -1;
  const char rank = char(code[0].unicode());
  const char suit = char(code[1].unicode());
  const int ordinal = engine::RankOrdinal(rank);
  const int suit_index = engine::SuitIndex(suit);
  // The engine's ordinal must be 1 to 13 and the suit index 0 to 3; anything outside these ranges
  // gives -1.
  if (ordinal < 1 || ordinal > 13 || suit_index < 0 || suit_index > 3) return -1;
  // Faces are kept from the two up to the ace; the engine counts the ace first.
  const auto rank_of_face = ordinal == 1 ? resources::Rank::kAce : resources::Rank(ordinal - 2);
  // For example, ordinal 2 maps to Rank(0) and ordinal 13 to Rank(11), while the ace, ordinal 1,
  // becomes kAce.
  return resources::CardIndex(resources::Suit(suit_index), rank_of_face);
}

QString TintName(QChar letter, bool small) {
  static const QHash<QChar, QString> kTints = {
      {'b', "Black"}, {'r', "Red"},    {'n', "Navy"}, {'g', "Green"},
      {'y', "Yellow"}, {'v', "Violet"}, {'a', "Aqua"}, {'o', "Orang"},
  };
  const auto found = kTints.find(letter);
  // An unknown letter gives an empty name, which DrawTint treats as nothing to draw.
  if (found == kTints.end()) return {};
  return "GCard" + *found + (small ? "Sm" : "Bg");
}

}  // namespace

QString CodeText(engine::CardCode card) {
  return QString(QChar(uchar(card.rank))) + QChar(uchar(card.suit));
}

void CardPainter::Configure(const resources::CardPictures* cards, const CardMetrics& metrics) {
  cards_ = cards;
  metrics_ = metrics;
  rounded_.clear();
}

const QImage* CardPainter::FacePicture(const QString& code) const {
  const int index = FaceIndex(code);
  // Null when the code is not a card, when no cards are configured, or when that face's picture is
  // null.
  if (index < 0 || cards_ == nullptr || cards_->faces[index].isNull()) return nullptr;
  return &cards_->faces[index];
}

const QImage* CardPainter::BackPicture() const {
  if (cards_ == nullptr || cards_->backs.empty()) return nullptr;
  // back_ is clamped into 1..size and made 0-based: with 4 backs, 0 gives index 0 and 7 gives
  // index 3.
  const int index = std::clamp(back_, 1, int(cards_->backs.size())) - 1;
  return &cards_->backs[index];
}

const QImage& CardPainter::Rounded(const QString& key, const QImage& picture) {
  auto found = rounded_.find(key);
  // The cache is keyed by code or back name, so each picture is resampled only once per Configure.
  if (found != rounded_.end()) return *found;
  // Made at the screen's device pixels, so a dense screen shows the larger
  // picture's own detail rather than an enlarged small card.
  const double ratio = metrics_.device_ratio;
  const QSize size = DevicePixels(metrics_.card, ratio);
  QImage card(size, QImage::Format_ARGB32_Premultiplied);
  card.fill(Qt::transparent);
  // A picture already at the device size is only converted, and keeps its own corners.
  if (picture.size() == size) {
    card = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  } else {
    // Resampled over black, then cut with antialiased round corners so the
    // table shows through them.
    QImage opaque(size, QImage::Format_RGB32);
    opaque.fill(Qt::black);
    {
      QPainter onto(&opaque);
      onto.setRenderHint(QPainter::SmoothPixmapTransform);
      onto.drawImage(QRect(QPoint(0, 0), size),
                     picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    const double radius = metrics_.corner_radius * ratio;
    QPainter cut(&card);
    cut.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, size.width(), size.height()), radius, radius);
    cut.fillPath(shape, QBrush(opaque));
    // A dark rim, as the small set's outline: overlapping white faces would
    // otherwise melt into one block with only the resampled hairline between.
    const double rim = std::max(1, metrics_.corner_radius / 8) * ratio;
    // The pen is centred on the path, so the rectangle is inset by half the rim to keep the whole
    // stroke inside; for example, a corner radius of 16 gives a rim of 2 logical pixels.
    const QRectF inner = QRectF(0, 0, size.width(), size.height()).adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2);
    cut.setPen(QPen(QColor(0x20, 0x20, 0x20), rim));
    cut.setBrush(Qt::NoBrush);
    cut.drawRoundedRect(inner, radius - rim / 2, radius - rim / 2);
  }
  card.setDevicePixelRatio(ratio);
  return *rounded_.insert(key, card);
}

void CardPainter::DrawOutline(QPainter& painter, int x, int y) const {
  painter.setPen(Qt::black);
  // The small card spans 71 by 96 pixels, and each edge stops two pixels short of the corner,
  // leaving the corners open.
  painter.drawLine(x + 2, y, x + 68, y);
  painter.drawLine(x + 2, y + 95, x + 68, y + 95);
  painter.drawLine(x, y + 2, x, y + 93);
  painter.drawLine(x + 70, y + 2, x + 70, y + 93);
}

void CardPainter::DrawSmallPicture(QPainter& painter, int x, int y, const QImage& picture) const {
  DrawOutline(painter, x, y);
  painter.drawImage(x + 1, y + 1, picture);
}

void CardPainter::DrawTint(QPainter& painter, int x, int y, QChar letter) {
  const QString name = TintName(letter, Small());
  if (name.isEmpty()) return;
  const QSize card = metrics_.card;
  // The small set's tint fits inside the outline, two pixels smaller than the card; the big set's
  // tint covers the whole card at the device ratio.
  if (Small()) {
    painter.drawImage(x + 1, y + 1, pictures_.Resized(name, card - QSize(2, 2)));
  } else {
    painter.drawImage(x, y, pictures_.Resized(name, card, metrics_.device_ratio));
  }
}

void CardPainter::DrawSpecial(QPainter& painter, int x, int y, const QString& small_name,
                              const QString& big_name) {
  if (Small()) {
    DrawSmallPicture(painter, x, y, pictures_.Picture(small_name));
  } else {
    painter.drawImage(x, y, pictures_.Resized(big_name, metrics_.card, metrics_.device_ratio));
  }
}

void CardPainter::DrawCard(QPainter& painter, int x, int y, const QString& code) {
  if (code == "##") return;
  if (code == "00") return DrawCardBack(painter, x, y);
  if (code.startsWith('X') && code.size() == 2) return DrawTint(painter, x, y, code[1]);
  if (code == "Fr") return DrawSpecial(painter, x, y, "GCard0Sm", "GCard0Bg");
  if (code == "KY") return DrawSpecial(painter, x, y, "GKnockYSm", "GKnockYBg");
  if (code == "KN") return DrawSpecial(painter, x, y, "GKnockNSm", "GKnockNBg");
  if (code == "--" || code == "No") {
    // The bare outlines exist only in the small set; the big set draws nothing for them.
    if (!Small()) return;
    DrawOutline(painter, x, y);
    if (code == "No") {
      // "No" adds the four corner pixels that the outline leaves open.
      for (const QPoint corner : {QPoint(1, 1), QPoint(69, 1), QPoint(1, 94), QPoint(69, 94)})
        painter.drawPoint(x + corner.x(), y + corner.y());
    }
    return;
  }
  const QImage* face = FacePicture(code);
  if (face == nullptr) return;
  if (Small()) return DrawSmallPicture(painter, x, y, *face);
  painter.drawImage(x, y, Rounded(code, *face));
}

void CardPainter::DrawCardBack(QPainter& painter, int x, int y) {
  const QImage* back = BackPicture();
  if (back == nullptr) return;
  if (Small()) return DrawSmallPicture(painter, x, y, *back);
  // The key carries the back number, for example back3, so each chosen back is cached apart from
  // the faces.
  painter.drawImage(x, y, Rounded(QStringLiteral("back%1").arg(back_), *back));
}

QImage CardPainter::Sprite(const QString& code) {
  // Codes that draw nothing or only an outline get a null image, which FlyCard refuses to fly.
  if (code == "##" || code == "--" || code == "No") return {};
  QImage sprite(DevicePixels(metrics_.card, metrics_.device_ratio), QImage::Format_ARGB32_Premultiplied);
  sprite.setDevicePixelRatio(metrics_.device_ratio);
  sprite.fill(Qt::transparent);
  QPainter painter(&sprite);
  if (Small()) {
    // The outline's ends leave the corners clear; fill the outline's inside
    // black first so the one-pixel border reads as a solid rim.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    // The 71 by 96 shape matches the outline that DrawOutline draws at 0,0.
    painter.drawRoundedRect(QRectF(0, 0, 71, 96), 2.5, 2.5);
    painter.setRenderHint(QPainter::Antialiasing, false);
  }
  DrawCard(painter, 0, 0, code);
  return sprite;
}

}  // namespace brisknot::table
