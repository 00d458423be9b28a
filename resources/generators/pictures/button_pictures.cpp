/*
 * Paints the pieces of a red owner-drawn button (a left cap, a right cap and a narrow middle) at
 * three heights in two looks, and saves them as PNGs into the built-in container. Each piece is
 * filled one colour per row, from a fixed classic table or from a gradient computed for the new
 * look. Caps are then cut to a rounded outer end and given a border in the top row's colour.
 * ClassicButtonRows hands out the same classic tables, so the caps stay row for row equal to
 * whatever draws the middle from them.
 */
#include "resources/generators/pictures/button_pictures.h"

#include <QPainter>
#include <QString>

#include <map>

#include "resources/generators/pictures/paint_kit.h"

namespace brisknot::art {
namespace {

// Turns 0xRRGGBB values into opaque colours by forcing the alpha byte to 0xFF.
std::vector<QColor> Colours(std::initializer_list<unsigned> rgb) {
  std::vector<QColor> colours;
  for (unsigned value : rgb) colours.emplace_back(QRgb(0xFF000000u | value));
  return colours;
}

struct ButtonSet {
  int height;    // picture height: the button height less one
  int capWidth;  // 8, 13, 17
};
// The heights equal the lengths of the classic tables (29, 44 and 59 rows), so each row of a piece
// gets exactly one table colour.
constexpr ButtonSet kSets[] = {{29, 8}, {44, 13}, {59, 17}};
constexpr int kMiddleWidth = 4;

// Draws one cap (or the middle) row by row with the given colours, cutting
// the cap's outer end into a rounded shape with antialiased transparency.
QImage ClassicPiece(const std::vector<QColor>& rows, int width, int side /* -1 left, 0 middle, 1 right */) {
  const int height = static_cast<int>(rows.size());
  QImage piece = Canvas(width, height);
  {
    QPainter p(&piece);
    for (int y = 0; y < height; ++y) p.fillRect(QRect(0, y, width, 1), rows[y]);
  }
  if (side == 0) return piece;
  QImage mask = Canvas(width, height);
  {
    QPainter m(&mask);
    Prepare(m);
    const qreal radius = width;  // the whole cap curves
    // The rectangle runs a full radius past the inner edge, off the picture, so only the outer end
    // curves and the inner edge stays straight. For example, a left cap 8 wide spans 0 to 16, with
    // corner radii of 7.2 by 13.05 at height 29.
    const QRectF shape = side < 0 ? QRectF(0, 0, width + radius, height) : QRectF(-radius, 0, width + radius, height);
    m.setPen(Qt::NoPen);
    m.setBrush(Qt::black);
    m.drawRoundedRect(shape, radius * 0.9, height * 0.45);
  }
  QImage shaped = piece;
  {
    QPainter p(&shaped);
    // DestinationIn keeps the painted rows only where the mask's shape was drawn, and uses its
    // alpha for the antialiased edge.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(0, 0, mask);
    // The dark border line follows the curve.
    Prepare(p);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const qreal radius = width;
    // Half-pixel offsets put the 1-pixel border on pixel centres, and the height is one less so
    // the stroke stays inside the picture.
    const QRectF shape = side < 0 ? QRectF(0.5, 0.5, width + radius, height - 1)
                                  : QRectF(-radius - 0.5, 0.5, width + radius, height - 1);
    p.setPen(QPen(rows.front(), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(shape, radius * 0.9, height * 0.45);
  }
  return shaped;
}

// The new look: a rounder, brighter pill, kept near pure red so the new
// look's recolouring (which only touches reddish pixels) turns all of it.
std::vector<QColor> NewLookRows(int height) {
  std::vector<QColor> rows;
  for (int y = 0; y < height; ++y) {
    // t runs from 0 on the top row to 1 on the bottom, which needs a height of at least two.
    const qreal t = y / qreal(height - 1);
    QColor colour;
    // The first and last rows are a dark border, and the rows between blend within their own band.
    // For example, at height 29 row 14 has t = 0.5, so it takes the lower band at 0.05 / 0.55,
    // about 0.09.
    if (y == 0 || y == height - 1) colour = QColor(0x90, 0x00, 0x08);
    else if (t < 0.45) colour = Mix(QColor(0xFF, 0x70, 0x70), QColor(0xF0, 0x20, 0x20), t / 0.45);
    else colour = Mix(QColor(0xD8, 0x00, 0x08), QColor(0xFF, 0x38, 0x30), (t - 0.45) / 0.55);
    rows.push_back(colour);
  }
  return rows;
}

}  // namespace

const std::vector<QColor>& ClassicButtonRows(int pictureHeight) {
  static const std::map<int, std::vector<QColor>> tables = {
      {29, Colours({0x800000, 0x110000, 0x875B5B, 0xE8ADAD, 0xDFA3A3, 0xD79999, 0xCF9191, 0xC88888, 0xC27F7F, 0xBC7575,
                    0xB86C6C, 0xB46363, 0xB25959, 0xB05050, 0x982424, 0x880000, 0x900000, 0x990000, 0xA10000, 0xAA0000,
                    0xB20000, 0xBB0000, 0xC30000, 0xCC0000, 0xD40000, 0xDD0000, 0xE50000, 0xEE0000, 0x800000})},
      {44, Colours({0x800000, 0x0B0000, 0x845D5D, 0xEFB4B4, 0xE9AFAF, 0xE3A9A9, 0xDDA2A2, 0xD79C9C, 0xD29696,
                    0xCE9090, 0xC98B8B, 0xC48585, 0xC17F7F, 0xBD7979, 0xBA7373, 0xB76D6D, 0xB56767, 0xB26161,
                    0xB25B5B, 0xB05555, 0xB04F4F, 0xAF4A4A, 0x992222, 0x880000, 0x8D0000, 0x930000, 0x990000,
                    0x9E0000, 0xA40000, 0xAA0000, 0xAF0000, 0xB50000, 0xBB0000, 0xC00000, 0xC60000, 0xCC0000,
                    0xD10000, 0xD70000, 0xDD0000, 0xE30000, 0xE80000, 0xEE0000, 0xF40000, 0x800000})},
      {59, Colours({0x800000, 0x090000, 0x835E5E, 0xF3B7B7, 0xEDB2B2, 0xE8AEAE, 0xE4A9A9, 0xE0A5A5, 0xDB9F9F,
                    0xD69C9C, 0xD29797, 0xCE9393, 0xCA8E8E, 0xC78A8A, 0xC48686, 0xC18181, 0xBE7D7D, 0xBD7878,
                    0xB97474, 0xB76F6F, 0xB56B6B, 0xB46666, 0xB16161, 0xB05D5D, 0xAF5959, 0xAE5454, 0xAD5050,
                    0xAC4B4B, 0xAC4747, 0x962121, 0x840000, 0x880000, 0x8C0000, 0x900000, 0x940000, 0x990000,
                    0x9D0000, 0xA10000, 0xA50000, 0xAA0000, 0xAE0000, 0xB20000, 0xB60000, 0xBB0000, 0xBF0000,
                    0xC30000, 0xC80000, 0xCC0000, 0xD00000, 0xD40000, 0xD90000, 0xDD0000, 0xE10000, 0xE50000,
                    0xEA0000, 0xEE0000, 0xF20000, 0xF60000, 0x800000})},
  };
  static const std::vector<QColor> none;
  const auto found = tables.find(pictureHeight);
  // An unknown height gets a shared empty table rather than a new entry in the map.
  return found == tables.end() ? none : found->second;
}

void MakeButtonPictures(ArtOutput& out) {
  for (const ButtonSet& set : kSets) {
    const QString classic = QString("R%1_").arg(set.height);
    const QString modern = QString("Q%1_").arg(set.height);
    const std::vector<QColor>& classicRows = ClassicButtonRows(set.height);
    // The classic table is a reference into the static map, while the new-look rows are computed
    // for each set and held by value.
    const std::vector<QColor> modernRows = NewLookRows(set.height);
    // SavePng's results are not checked here; failures show up only in the output's failure count.
    out.SavePng(kBuiltIn, classic + "L", ClassicPiece(classicRows, set.capWidth, -1));
    out.SavePng(kBuiltIn, classic + "R", ClassicPiece(classicRows, set.capWidth, 1));
    out.SavePng(kBuiltIn, classic + "2", ClassicPiece(classicRows, kMiddleWidth, 0));
    out.SavePng(kBuiltIn, modern + "L", ClassicPiece(modernRows, set.capWidth, -1));
    out.SavePng(kBuiltIn, modern + "R", ClassicPiece(modernRows, set.capWidth, 1));
    out.SavePng(kBuiltIn, modern + "2", ClassicPiece(modernRows, kMiddleWidth, 0));
  }
  // The smooth resampler only needs an RGBA picture to resize.
  out.SavePng(kBuiltIn, "GFree", Canvas(8, 8));
}

}  // namespace brisknot::art
