#include "ui/button/button_art.h"

#include <algorithm>
#include <cmath>

#include "ui/button/button_geometry.h"
#include "ui/button/line_colour_tables.h"

namespace brisknot::button {
namespace {

constexpr int kMiddleWidth = 4;

struct Colour {
  double r, g, b;
};

Colour Mix(Colour from, Colour to, double weight) {
  return {from.r + (to.r - from.r) * weight, from.g + (to.g - from.g) * weight, from.b + (to.b - from.b) * weight};
}

Colour FromRgb(QRgb rgb) { return {double(qRed(rgb)), double(qGreen(rgb)), double(qBlue(rgb))}; }

QRgb ToRgba(Colour c, double alpha) {
  const auto channel = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
  return qRgba(channel(c.r), channel(c.g), channel(c.b), channel(alpha * 255));
}

double Ramp(double value) { return std::clamp(value, 0.0, 1.0); }

// How far the pixel centre lies inside a shape that is closed on the left with
// rounded corners of radius r and open to the right (a left cap). Straight
// edges give the plain distance, so the cap's inner column matches the middle.
double InsideDistance(double px, double py, double height, double radius) {
  if (px < radius && (py < radius || py > height - radius)) {
    const double cy = py < radius ? radius : height - radius;
    return radius - std::hypot(px - radius, py - cy);
  }
  return std::min({px, py, height - py});
}

// A pixel as the piece's painter sees it: its row, its inside distance, and
// how far across the cap it lies (0 outer edge, 1 where the middle begins).
struct PixelPlace {
  int row;
  double inside;
  double across;
};

class PiecePainter {
 public:
  virtual ~PiecePainter() = default;
  virtual Colour ColourAt(PixelPlace place) const = 0;
};

// The classic look: every row the table's colour, a touch darker towards the
// rounded end so the cap reads as a cylinder, edged in the table's border red.
class ClassicPainter final : public PiecePainter {
 public:
  explicit ClassicPainter(THeightSB set) : rows_(LineColourTable(set)) {}
  Colour ColourAt(PixelPlace place) const override {
    const double shade = 1.0 - 0.22 * std::pow(1.0 - place.across, 2);
    const Colour row = FromRgb(rows_[place.row]);
    const Colour shaded{row.r * shade, row.g * shade, row.b * shade};
    return Mix(shaded, FromRgb(rows_.front()), Ramp(1.5 - place.inside));
  }

 private:
  std::span<const QRgb> rows_;
};

// The new look: a silver rim with a dark outline, a thin dark red ring and a
// glossy red jewel. All jewel colours stay within 180 of pure red, the rim far
// outside it.
class NewLookPainter final : public PiecePainter {
 public:
  explicit NewLookPainter(int height) : height_(height), rim_(std::max(3, static_cast<int>(std::lround(height / 10.0)))) {}
  Colour ColourAt(PixelPlace place) const override {
    const double v = (place.row + 0.5) / height_;
    const Colour outline{58, 60, 68};
    const Colour rim = Mix({250, 250, 252}, {138, 140, 150}, v);
    const Colour ring{96, 0, 0};
    Colour c = Jewel(place);
    c = Mix(c, ring, Ramp(rim_ + 1.5 - place.inside));
    c = Mix(c, rim, Ramp(rim_ + 0.5 - place.inside));
    return Mix(c, outline, Ramp(1.5 - place.inside));
  }

 private:
  Colour Jewel(PixelPlace place) const {
    const double top = rim_ + 1, bottom = height_ - rim_ - 1;
    const double v = Ramp((place.row + 0.5 - top) / (bottom - top));
    const Colour base = v < 0.5 ? Mix({206, 18, 18}, {146, 0, 0}, v / 0.5) : Mix({146, 0, 0}, {232, 34, 34}, (v - 0.5) / 0.5);
    constexpr double kGlossEnd = 0.46;
    if (v >= kGlossEnd) return base;
    // The gloss keeps clear of the rounded ends, like a reflection on glass.
    const double fromEnd = Ramp((place.inside - rim_ - 1) / 3.0);
    const double fromEndAcross = Ramp(place.across * 2.2);
    const double gloss = 0.8 * std::pow(1.0 - v / kGlossEnd, 0.7) * std::min(fromEnd, fromEndAcross) + 0.1;
    return Mix(base, {255, 112, 112}, Ramp(gloss));
  }

  int height_;
  int rim_;
};

QImage DrawLeftCap(const PiecePainter& painter, int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  const double radius = width * 0.85;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double inside = InsideDistance(x + 0.5, y + 0.5, height, radius);
      const PixelPlace place{y, inside, width > 1 ? double(x) / (width - 1) : 1.0};
      image.setPixel(x, y, ToRgba(painter.ColourAt(place), Ramp(inside + 0.5)));
    }
  }
  return image;
}

QImage DrawMiddle(const PiecePainter& painter, int height) {
  QImage image(kMiddleWidth, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    const double inside = std::min(y + 0.5, height - y - 0.5);
    image.setPixel(0, y, ToRgba(painter.ColourAt({y, inside, 1.0}), 1.0));
    for (int x = 1; x < kMiddleWidth; ++x) image.setPixel(x, y, image.pixel(0, y));
  }
  return image;
}

}  // namespace

QImage DrawButtonPicture(ButtonLook look, THeightSB set, ButtonPiece piece) {
  const int height = PictureHeight(set);
  const ClassicPainter classic(set);
  const NewLookPainter newLook(height);
  const PiecePainter& painter = look == ButtonLook::Classic ? static_cast<const PiecePainter&>(classic) : newLook;
  switch (piece) {
    case ButtonPiece::LeftCap: return DrawLeftCap(painter, PictureCapWidth(set), height);
    case ButtonPiece::RightCap: return DrawLeftCap(painter, PictureCapWidth(set), height).mirrored(true, false);
    case ButtonPiece::Middle: break;
  }
  return DrawMiddle(painter, height);
}

DrawnButtonPictures::DrawnButtonPictures() {
  for (ButtonLook look : {ButtonLook::Classic, ButtonLook::New}) {
    for (THeightSB set : {THeightSB::D30, THeightSB::D45, THeightSB::D60}) {
      for (ButtonPiece piece : {ButtonPiece::LeftCap, ButtonPiece::RightCap, ButtonPiece::Middle}) {
        pictures_.insert(ButtonPictureName(look, set, piece).toUpper(), DrawButtonPicture(look, set, piece));
      }
    }
  }
}

QImage DrawnButtonPictures::Picture(const QString& name) const { return pictures_.value(name.toUpper()); }

}  // namespace brisknot::button
