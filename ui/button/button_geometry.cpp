#include "ui/button/button_geometry.h"

#include <array>

#include "ui/button/round_half_even.h"

namespace brisknot::button {
namespace {

// Insets used at the three standard heights, indexed by THeightSB.
constexpr std::array<int, 3> kGlyphInset = {15, 18, 20};
constexpr std::array<int, 3> kMarginCaptionInset = {25, 28, 30};
constexpr std::array<int, 3> kFocusInsetX = {7, 9, 11};
constexpr std::array<int, 3> kFocusInsetY = {4, 5, 6};
constexpr std::array<int, 3> kFocusCorner = {7, 9, 11};
constexpr std::array<int, 3> kDotInset = {10, 13, 15};

int Index(THeightSB height) { return static_cast<int>(height); }

int ClassicCornerForNonStandard(int h) { return h <= 20 ? 3 : h <= 30 ? 4 : h <= 60 ? 5 : 6; }

int DotDiameter(int h) { return h < 21 ? 3 : h <= 30 ? 4 : h <= 45 ? 5 : h <= 60 ? 6 : 7; }

}  // namespace

int StandardHeight(THeightSB height) {
  constexpr std::array<int, 3> kHeights = {30, 45, 60};
  return kHeights[Index(height)];
}

std::optional<THeightSB> StandardHeightOf(int controlHeight) {
  for (THeightSB height : {THeightSB::D30, THeightSB::D45, THeightSB::D60}) {
    if (StandardHeight(height) == controlHeight) return height;
  }
  return std::nullopt;
}

THeightSB PictureSetFor(int controlHeight) {
  if (controlHeight <= 30) return THeightSB::D30;
  if (controlHeight <= 45) return THeightSB::D45;
  return THeightSB::D60;
}

int PictureHeight(THeightSB set) { return StandardHeight(set) - 1; }

int PictureCapWidth(THeightSB set) {
  constexpr std::array<int, 3> kWidths = {8, 13, 17};
  return kWidths[Index(set)];
}

int CapWidth(int controlHeight) {
  const THeightSB set = PictureSetFor(controlHeight);
  return RoundHalfEven(static_cast<long long>(PictureCapWidth(set)) * controlHeight, StandardHeight(set));
}

QPoint GlyphPosition(QSize control, QSize glyph, GlyphLayout layout) {
  const std::optional<THeightSB> standard = StandardHeightOf(control.height());
  const int inset = standard ? kGlyphInset[Index(*standard)] : RoundHalfEven(16LL * CapWidth(control.height()), 10);
  const int y = RoundHalfEven(control.height() - glyph.height() - 1, 2);
  switch (layout) {
    case GlyphLayout::Left: return {inset, y};
    case GlyphLayout::Right: return {control.width() - glyph.width() - inset, y};
    case GlyphLayout::Top:
    case GlyphLayout::Bottom: break;
  }
  return {(control.width() - glyph.width()) / 2, y};
}

QRect MarginCaptionRect(QRect item, int controlHeight, int glyphWidth, GlyphLayout layout) {
  const std::optional<THeightSB> standard = StandardHeightOf(controlHeight);
  const int inset = glyphWidth + (standard ? kMarginCaptionInset[Index(*standard)] : CapWidth(controlHeight) + 10);
  if (layout == GlyphLayout::Left) item.setLeft(item.left() + inset);
  if (layout == GlyphLayout::Right) item.setRight(item.right() - inset);
  return item;
}

FocusOutline ClassicFocusOutline(QSize control, bool pressed) {
  const int c = pressed ? 1 : 0;
  const int w = control.width(), h = control.height();
  int insetX, insetY, corner;
  if (const std::optional<THeightSB> standard = StandardHeightOf(h)) {
    insetX = kFocusInsetX[Index(*standard)];
    insetY = kFocusInsetY[Index(*standard)];
    corner = kFocusCorner[Index(*standard)];
  } else {
    insetY = ClassicCornerForNonStandard(h);
    insetX = RoundHalfEven(8LL * CapWidth(h), 10);
    corner = 2 * insetY;
  }
  const int left = c + insetX, top = c + insetY;
  return {QRect(left, top, (w + c - insetX) - left, (h + c - insetY) - top), corner};
}

FocusDots NewLookFocusDots(QSize control, bool pressed) {
  const int c = pressed ? 1 : 0;
  const int w = control.width(), h = control.height();
  const int d = DotDiameter(h);
  const std::optional<THeightSB> standard = StandardHeightOf(h);
  const int inset = standard ? kDotInset[Index(*standard)] : CapWidth(h);
  const int y = c + RoundHalfEven(h - d, 2);
  return {QRect(c + inset, y, d, d), QRect(w + c - inset - d, y, d, d)};
}

}  // namespace brisknot::button
