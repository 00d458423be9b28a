/*
 * Paints each picture of the radio library with QPainter on a transparent ARGB canvas and saves it
 * as a PNG under a fixed name. MakeRadioLibrary draws the two switch states and the logo frame,
 * then eleven volume steps and one logo per kLogos entry. The first three saves stop at the first
 * failure, while the volume and logo saves all run regardless. The result is false if any save
 * that ran failed.
 */
#include "artwork/radio/radio_library.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace brisknot::art {
namespace {

constexpr int kSwitchW = 145, kSwitchH = 90;
constexpr int kVolumeW = 110, kVolumeH = 28, kVolumeSteps = 10;
constexpr int kFrame = 180, kLogo = 150;

QImage Canvas(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined bytes, so the canvas is cleared to transparent before painting.
  image.fill(Qt::transparent);
  return image;
}

// A rounded panel of brushed dark metal with a lamp and its word.
QImage BigSwitch(bool playing) {
  QImage image = Canvas(kSwitchW, kSwitchH);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient metal(0, 0, 0, kSwitchH);
  metal.setColorAt(0, QColor(0x5A, 0x5F, 0x66));
  metal.setColorAt(1, QColor(0x1E, 0x21, 0x26));
  p.setBrush(metal);
  p.setPen(QPen(QColor(0xC8, 0xB0, 0x60), 3));
  // The 2-pixel inset keeps the 3-pixel pen, half of which lies outside the path, inside the
  // image.
  p.drawRoundedRect(QRectF(2, 2, kSwitchW - 4, kSwitchH - 4), 16, 16);
  const QColor lamp = playing ? QColor(0x40, 0xF0, 0x60) : QColor(0xF0, 0x30, 0x30);
  // The glow's radius of 26 is a little wider than the 24-pixel lamp, so the dark rim of the
  // gradient sits at the lamp's edge.
  QRadialGradient glow(QPointF(40, 45), 26);
  glow.setColorAt(0, lamp.lighter(160));
  glow.setColorAt(0.6, lamp);
  glow.setColorAt(1, lamp.darker(250));
  p.setBrush(glow);
  p.setPen(QPen(QColor(0x10, 0x10, 0x10), 2));
  p.drawEllipse(QPointF(40, 45), 24, 24);
  p.setPen(QColor(0xF4, 0xE8, 0xC0));
  QFont font("DejaVu Sans", 20, QFont::Bold);
  p.setFont(font);
  // The word's box starts at x 68, just right of the lamp, which ends at 64, and stops 6 pixels
  // from the right edge.
  p.drawText(QRectF(68, 0, kSwitchW - 74, kSwitchH), Qt::AlignCenter, playing ? "ON" : "OFF");
  return image;
}

// Ten bars rising to the right; the first `lit` glow.
QImage VolumeScale(int lit) {
  QImage image = Canvas(kVolumeW, kVolumeH);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Each bar's slot is 11 pixels wide.
  constexpr double kBar = double(kVolumeW) / kVolumeSteps;
  for (int i = 0; i < kVolumeSteps; ++i) {
    // Heights rise from 8 for the first bar to 26 for the tenth, all standing on row 27.
    const double height = 6 + (kVolumeH - 8) * double(i + 1) / kVolumeSteps;
    const QRectF bar(i * kBar + 1.5, kVolumeH - 1 - height, kBar - 3, height);
    // Hue falls by 12 per bar, from 120 (green) to 12 (red-orange) for the last bar.
    const QColor on = QColor::fromHsv(120 - i * 12, 220, 240);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    // lit = 0 greys every bar, and lit = 10 lights them all.
    p.setBrush(i < lit ? on : QColor(0x50, 0x50, 0x50));
    p.drawRoundedRect(bar, 2, 2);
  }
  return image;
}

QImage LogoFrame() {
  QImage image = Canvas(kFrame, kFrame);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gold(0, 0, kFrame, kFrame);
  gold.setColorAt(0, QColor(0xF6, 0xE2, 0x8C));
  gold.setColorAt(0.5, QColor(0xA8, 0x7A, 0x24));
  gold.setColorAt(1, QColor(0xF0, 0xD0, 0x70));
  QPainterPath ring;
  ring.addRoundedRect(QRectF(1, 1, kFrame - 2, kFrame - 2), 14, 14);
  // Under QPainterPath's default odd-even fill the inner rectangle becomes a 152-pixel opening,
  // which the 150 x 150 logos fit.
  ring.addRect(QRectF(14, 14, kFrame - 28, kFrame - 28));
  p.setPen(QPen(QColor(0x50, 0x38, 0x10), 2));
  p.setBrush(gold);
  p.drawPath(ring);
  return image;
}

// A round badge in the station's colour with its word and sound waves.
QImage StationLogo(const QString& word, QColor colour) {
  QImage image = Canvas(kLogo, kLogo);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The highlight sits up and to the left of the middle.
  QRadialGradient disc(QPointF(kLogo * 0.4, kLogo * 0.35), kLogo * 0.7);
  disc.setColorAt(0, colour.lighter(150));
  disc.setColorAt(1, colour.darker(200));
  // fillRect covers the whole square, so the logo is opaque.
  p.fillRect(image.rect(), disc);
  p.setPen(QPen(QColor(255, 255, 255, 150), 4));
  p.setBrush(Qt::NoBrush);
  for (int wave = 1; wave <= 3; ++wave) {
    const double r = 14.0 * wave;
    // Three arcs of radius 14, 28 and 42 around (75, 40), from 30 to 150 degrees (Qt counts in
    // sixteenths of a degree), so they open upwards.
    p.drawArc(QRectF(kLogo / 2.0 - r, 40 - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
  }
  p.setPen(Qt::white);
  // Words longer than six characters drop from 24 to 18 point.
  p.setFont(QFont("DejaVu Sans", word.size() > 6 ? 18 : 24, QFont::Bold));
  p.drawText(QRectF(0, 70, kLogo, 60), Qt::AlignCenter, word);
  return image;
}

struct Logo {
  const char* name;
  const char* word;
  // ARGB with the alpha byte at FF, so each station colour is opaque.
  QRgb colour;
};

// The club's own stations and the public ones (as the club server lists
// them), and the unknown one.
constexpr std::array<Logo, 6> kLogos = {{
    {"RRADIO_LOGO_BRK0001", "Lounge", 0xFF2A7A5A},
    {"RRADIO_LOGO_BRK0002", "Night", 0xFF2A3A8A},
    {"RRADIO_LOGO_FRA0001", "FIP", 0xFFC02A6A},
    {"RRADIO_LOGO_FRA0002", "Jazz", 0xFF8A4A1A},
    {"RRADIO_LOGO_FRA0003", "Nova", 0xFF3A3A3A},
    {"RRADIO_LOGO_RADIOUN", "?", 0xFF606060},
}};

}  // namespace

bool MakeRadioLibrary(ArtOutput& out) {
  // These three saves are chained with &&, so a failure skips the ones after it.
  bool ok = out.SavePng(kRadioLibrary, "RRADIO_MAING", BigSwitch(true)) &&
            out.SavePng(kRadioLibrary, "RRADIO_MAINR", BigSwitch(false)) &&
            out.SavePng(kRadioLibrary, "RRADIO_RAMKA", LogoFrame());
  for (int step = 0; step <= kVolumeSteps; ++step) {
    // The save comes before && ok, so it runs even after an earlier failure; names are padded to
    // two digits, from 00 (no bar lit) to 10.
    ok = out.SavePng(kRadioLibrary, QString("RRADIO_VOLUME%1").arg(step, 2, 10, QChar('0')), VolumeScale(step)) && ok;
  }
  // Same order as above: every logo is saved even if an earlier save failed.
  for (const Logo& logo : kLogos) ok = out.SavePng(kRadioLibrary, logo.name, StationLogo(logo.word, QColor(logo.colour))) && ok;
  return ok;
}

}  // namespace brisknot::art
