/*
 * Draws three calendar pictures: the blank tear-off page, a zodiac medallion and an Eastern-year
 * lantern. Each function makes its own canvas, opens a painter on it, calls Prepare, and builds
 * the picture from back to front, so later shapes cover earlier ones. The medallion takes its
 * colours from the sign's element, which repeats every four signs, and takes its glyph from a
 * symbol font that is registered once, on first use. The lantern draws its character with the
 * game's sans face.
 */
#include "artwork/calendar/sky_pictures.h"

#include <QFontDatabase>
#include <QPainter>

#include <array>

#include "artwork/calendar/calendar_picture_sizes.h"
#include "artwork/pictures/fonts.h"
#include "artwork/pictures/paint_kit.h"

namespace brisknot::art {
namespace {

constexpr int kPageWidth = 60, kPageHeight = 100;
// The red binding fills the top 15 rows of the sheet, and the two rings are drawn within it.
constexpr int kBindingHeight = 15;
// The zodiac glyphs (U+2648 Aries .. U+2653 Pisces) come from DejaVu Sans.
constexpr const char* kSymbolFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Sign n uses code point kFirstZodiacGlyph + n - 1, so sign 1 gets U+2648 and sign 12 gets U+2653.
constexpr char16_t kFirstZodiacGlyph = 0x2648;

QFont SymbolFont(qreal pixelSize) {
  // The font file is registered only once, by the static's initialiser. If the file is missing or
  // gives no family, the plain family name is used and the system's font matching picks a face.
  static const QString family = [] {
    const int id = QFontDatabase::addApplicationFont(kSymbolFontFile);
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    return families.isEmpty() ? QString("DejaVu Sans") : families.front();
  }();
  QFont font(family);
  // The size is cut to whole pixels, so a size of 16.8 becomes 16.
  font.setPixelSize(int(pixelSize));
  return font;
}

// Fire, earth, air and water, in the signs' order from Aries.
QColor ElementColour(int sign) {
  constexpr std::array<QRgb, 4> kElements{0xC8321E, 0x3C7A28, 0xC89614, 0x1E5AB4};
  // (sign - 1) % 4 sends Aries, Leo and Sagittarius to index 0. For example, sign 5 gives 4 % 4 =
  // 0, which is fire. The function expects signs 1..12, because sign 0 would give index -1.
  return QColor(kElements[(sign - 1) % 4]);
}

}  // namespace

QImage BlankCalendarPage() {
  QImage image = Canvas(kPageWidth, kPageHeight);
  QPainter p(&image);
  Prepare(p);
  // The sheets below peek out at the bottom and right.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xC8, 0xC0, 0xB0));
  // This darker sheet is drawn first and offset by (2, 3). The white sheet ends at 57.5 across and
  // 97.5 down, so about two and a half pixels of the dark sheet show past it on the right and at
  // the bottom.
  p.drawRect(QRectF(2, 3, kPageWidth - 2, kPageHeight - 3));
  QLinearGradient paper(0, 0, 0, kPageHeight);
  paper.setColorAt(0, palette::kCardWhite);
  paper.setColorAt(1, QColor(0xF4, 0xEE, 0xE0));
  p.setBrush(paper);
  p.setPen(QPen(QColor(0x9A, 0x90, 0x80), 1));
  // The half-pixel offsets put the 1-pixel outline on pixel centres, which keeps the line sharp.
  p.drawRect(QRectF(0.5, 0.5, kPageWidth - 3, kPageHeight - 3));
  p.setPen(Qt::NoPen);
  p.setBrush(GlossGradient(QRectF(0, 0, kPageWidth, kBindingHeight), palette::kRuby));
  // The binding has the same left edge and width as the sheet, so it covers the top of the sheet
  // exactly.
  p.drawRect(QRectF(0.5, 0.5, kPageWidth - 3, kBindingHeight));
  // Two rings through the binding.
  for (const qreal x : {15.0, 42.0}) {
    p.setBrush(QColor(0x30, 0x20, 0x18));
    p.drawEllipse(QPointF(x, 9), 2.5, 2.5);
    p.setPen(QPen(QColor(0xC0, 0xC0, 0xC8), 1.6));
    p.setBrush(Qt::NoBrush);
    // Qt measures arc angles in sixteenths of a degree, so 0 to 180*16 draws the upper half of the
    // ring. That half climbs above the top edge of the image and is cut off there.
    p.drawArc(QRectF(x - 3, -2, 6, 11), 0, 180 * 16);
    // The pen is cleared so that the next ring's hole is filled without an outline.
    p.setPen(Qt::NoPen);
  }
  // A faint fold line under the date.
  p.setPen(QPen(QColor(0xD8, 0xCC, 0xB4), 1, Qt::DotLine));
  p.drawLine(QPointF(6, 60.5), QPointF(kPageWidth - 8, 60.5));
  return image;
}

QImage ZodiacSignPicture(int sign) {
  QImage image = Canvas(kSignWidth, kSignHeight);
  QPainter p(&image);
  Prepare(p);
  // The disc is a square kSignWidth - 2 wide and starts 3 pixels down.
  const QRectF disc(1, 3, kSignWidth - 2, kSignWidth - 2);
  p.setPen(QPen(QBrush(GoldGradient(disc.topLeft(), disc.bottomRight())), 2));
  // Moving the gradient's centre 3 pixels up and to the left makes the disc look lit from the top
  // left. The centre and the rim are two different mixes of the element colour with white.
  QRadialGradient fill(disc.center() - QPointF(3, 3), disc.width() * 0.7);
  fill.setColorAt(0, Mix(ElementColour(sign), Qt::white, 0.75));
  fill.setColorAt(1, Mix(ElementColour(sign), Qt::white, 0.35));
  p.setBrush(fill);
  p.drawEllipse(disc);
  const QString glyph(QChar(char16_t(kFirstZodiacGlyph + sign - 1)));
  p.setPen(Qt::NoPen);
  p.setBrush(ElementColour(sign).darker(160));
  // The glyph is filled as a path, with no pen, inside the disc inset by 3 pixels. Its colour is
  // the element colour darkened by 160, which in Qt means brightness divided by 1.6.
  p.drawPath(CentredTextPath(disc.adjusted(3, 3, -3, -3), glyph, SymbolFont(17)));
  return image;
}

QImage EasternAnimalPicture(int animal) {
  // The table is read with an unchecked index, so animal must be 0..11.
  constexpr std::array<char16_t, 12> kAnimalSigns{u'鼠', u'牛', u'虎', u'兔', u'龍', u'蛇',
                                                  u'馬', u'羊', u'猴', u'雞', u'狗', u'豬'};
  QImage image = Canvas(kPictureWidth, kPictureHeight);
  QPainter p(&image);
  Prepare(p);
  // A red lantern on a cord, the animal's sign in gold on it, a tassel below.
  p.setPen(QPen(palette::kGoldDark, 1.2));
  p.drawLine(QPointF(27, 0), QPointF(27, 8));
  const QRectF lantern(5, 8, 44, 46);
  QRadialGradient red(lantern.center() - QPointF(6, 8), 32);
  red.setColorAt(0, QColor(0xF0, 0x40, 0x30));
  red.setColorAt(1, QColor(0x90, 0x08, 0x10));
  p.setBrush(red);
  p.setPen(QPen(palette::kGoldDark, 1));
  p.drawEllipse(lantern);
  // The two gold caps straddle the lantern's top edge (y 8) and bottom edge (y 54).
  p.setBrush(QBrush(GoldGradient({0, 5}, {0, 12})));
  p.drawRoundedRect(QRectF(15, 5, 24, 6), 2, 2);
  p.drawRoundedRect(QRectF(15, 51, 24, 6), 2, 2);
  p.setPen(QPen(QColor(0x70, 0x10, 0x10, 120), 1));
  p.setBrush(Qt::NoBrush);
  // The two inner ellipses, inset 9 and 17 pixels at each side, draw the lantern's ribs.
  for (const qreal inset : {9.0, 17.0}) p.drawEllipse(lantern.adjusted(inset, 0.5, -inset, -0.5));
  p.setPen(QPen(palette::kGoldDark, 0.8));
  p.setBrush(QBrush(GoldGradient({0, 18}, {0, 46})));
  p.drawPath(CentredTextPath(lantern.adjusted(8, 8, -8, -8), QString(QChar(kAnimalSigns[animal])),
                             GameFont(FontFace::Sans, 26)));
  p.setPen(QPen(palette::kGold, 1.3));
  // The seven strands fan out from (27, 57) to x 24..30 at y 69, which keeps the tassel inside the
  // 70-row picture.
  for (int strand = -3; strand <= 3; ++strand) p.drawLine(QPointF(27, 57), QPointF(27 + strand, 69));
  return image;
}

}  // namespace brisknot::art
