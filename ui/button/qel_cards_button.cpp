/*
 * Implements the skinned push button. Each paint first composes the body off screen at device
 * resolution from a left cap, a middle and a right cap. It then draws the caption, emits
 * OnDrawButton, and finally draws the focus mark. Pictures come from the current picture source by
 * look, height set and piece. At non-standard heights they may be resampled, and they are then
 * recoloured for the scheme and lightening. Setters repaint only on a real change. Hover, focus
 * and enable events update the state read by the caption colour and the focus mark.
 */
#include "ui/button/qel_cards_button.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include "ui/button/button_geometry.h"
#include "ui/button/focus_mark.h"
#include "ui/button/font_substitution.h"
#include "ui/button/line_colour_tables.h"
#include "ui/button/recolour.h"
#include "ui/button/smooth_resample.h"

namespace brisknot::button {
namespace {

constexpr QSize kDefaultSize(100, 30);
constexpr QRgb kDisabledGrey = 0xFFC0C0C0;
// This is the lower bound for caption shrinking: a caption still too wide at 7 pixels is drawn at
// 7 anyway.
constexpr int kSmallestCaptionPixels = 7;

int CaptionWidth(const QFont& font, const QString& caption) {
  // Mnemonic handling is on, so an '&' marker does not count toward the width.
  return QFontMetrics(font).size(Qt::TextSingleLine | Qt::TextShowMnemonic, caption).width();
}

}  // namespace

TQelCardsButton::TQelCardsButton(QWidget* parent) : TQelCardsButton(QString(), parent) {}

TQelCardsButton::TQelCardsButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  // The default height of 30 matches the smallest standard set.
  resize(kDefaultSize);
}

template <typename T>
void TQelCardsButton::Change(T& field, const T& value) {
  // The equality test skips the repaint when a setter is given the current value.
  if (field == value) return;
  field = value;
  update();
}

void TQelCardsButton::SetColorSB(TColorSB scheme) { Change(FColorSB, scheme); }
void TQelCardsButton::SetColorMouse(const QColor& colour) { Change(FColorMouse, colour); }
void TQelCardsButton::SetLightFont(bool on) { Change(FLightFont, on); }
void TQelCardsButton::SetGrayDis(bool on) { Change(FGrayDis, on); }
// Out-of-range values are clamped before the comparison. For example, -5 is stored as 0.
void TQelCardsButton::SetKLightSB(int lightening) { Change(FKLightSB, std::clamp(lightening, 0, kMaxLightening)); }
void TQelCardsButton::SetKontur(bool on) { Change(FKontur, on); }
void TQelCardsButton::SetSmooth(bool on) { Change(FSmooth, on); }
void TQelCardsButton::SetNata(bool on) { Change(FNata, on); }
void TQelCardsButton::SetFontColor(const QColor& colour) { Change(FFontColor, colour); }
void TQelCardsButton::SetLayout(GlyphLayout layout) { Change(FLayout, layout); }
void TQelCardsButton::SetMargin(int margin) { Change(FMargin, margin); }

void TQelCardsButton::SetGlyph(const QPixmap& glyph) {
  // This always repaints, because pixmaps are not compared.
  FGlyph = glyph;
  update();
}

void TQelCardsButton::SetHeightSB(THeightSB height) {
  FHeightSB = height;
  // Keeps the current width and sets the standard height.
  resize(width(), StandardHeight(height));
  update();
}

QSize TQelCardsButton::sizeHint() const { return {kDefaultSize.width(), StandardHeight(FHeightSB)}; }

void TQelCardsButton::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  DrawButton(canvas, rect(), {isDown(), !isEnabled(), hasFocus()});
}

void TQelCardsButton::DrawButton(QPainter& canvas, const QRect& rect, ButtonDrawState state) {
  // All pieces go into one picture first, so the button reaches the screen in one transfer.
  const int shift = state.selected ? 1 : 0;
  // The pressed shift moves the whole body one pixel right and down.
  canvas.drawImage(QPoint(shift, shift), ComposedBody(rect.size(), canvas.device()->devicePixelRatio()));
  DrawCaption(canvas, rect, state);
  // Signal handlers draw over the body and caption but under the focus mark.
  Q_EMIT OnDrawButton(&canvas, rect, state);
  // The mark needs three things: focus in the paint state, the IsFocused flag set by the focus
  // events, and Kontur.
  if (state.focused && IsFocused && FKontur) DrawFocusMark(canvas, size(), state.selected, FColorSB, Look());
}

QImage TQelCardsButton::ComposedBody(QSize size, double deviceRatio) const {
  // A dense screen gets the pieces of a button as tall as its device pixels,
  // never the small pieces enlarged.
  const QSize device(qRound(width() * deviceRatio), qRound(height() * deviceRatio));
  QImage body(QSize(qRound(size.width() * deviceRatio), qRound(size.height() * deviceRatio)),
              QImage::Format_ARGB32_Premultiplied);
  body.fill(Qt::transparent);  // what lies behind the button shows through the caps' corners
  QPainter painter(&body);
  const int w = device.width(), h = device.height(), q = CapWidth(h);
  const bool standard = StandardHeightOf(h).has_value();
  // Pieces are one pixel shorter than the height, which leaves the bottom row transparent.
  const QSize capSize(q, h - 1);
  painter.drawImage(QRect(QPoint(0, 0), capSize), PreparedPicture(ButtonPiece::LeftCap, standard, h));
  // The right cap ends one pixel in from the right edge.
  painter.drawImage(QRect(QPoint(w - q - 1, 0), capSize), PreparedPicture(ButtonPiece::RightCap, standard, h));
  DrawMiddle(painter, standard, device);
  painter.end();
  // Set after composing, so the body is drawn at its logical size and the glyph is placed in
  // logical coordinates.
  body.setDevicePixelRatio(deviceRatio);
  if (!FGlyph.isNull()) {
    QPainter glyph(&body);
    glyph.drawPixmap(GlyphPosition(this->size(), FGlyph.size(), FLayout), FGlyph);
  }
  return body;
}

QImage TQelCardsButton::PreparedPicture(ButtonPiece piece, bool standardHeight, int h) const {
  // The set follows the device height. For example, 40 device pixels pick the 31 to 45 set, whose
  // pictures are 44 high.
  QImage picture = CurrentButtonPictureSource().Picture(ButtonPictureName(Look(), PictureSetFor(h), piece));
  // Pictures at standard heights are used as they are. At other heights they are stretched into
  // their target rectangles unless resampling succeeds here.
  if (!standardHeight && FSmooth) {
    // The middle goes through the same vertical mapping as the caps, so they meet without a step;
    // its width only repeats, so it keeps it. A picture the resampler cannot take is stretched.
    const int width = piece == ButtonPiece::Middle ? picture.width() : CapWidth(h);
    const ResampleOutcome outcome = ResampleSmooth(picture, QSize(width, h - 1));
    if (outcome.status == ResampleOutcome::Status::Resampled) picture = outcome.image;
  }
  // Recolouring runs last, so it works on the final pixels.
  return RecolourPicture(picture, FColorSB, FKLightSB, Look());
}

void TQelCardsButton::DrawMiddle(QPainter& body, bool standardHeight, QSize size) const {
  const int w = size.width(), h = size.height(), q = CapWidth(h);
  // The line table is used only for the classic look at standard heights in schemes other than
  // Cards. Every other case stretches the middle picture between the caps.
  if (!standardHeight || FColorSB == TColorSB::DCards || FNata) {
    body.drawImage(QRect(q, 0, w - 2 * q, h - 1), PreparedPicture(ButtonPiece::Middle, standardHeight, h));
    return;
  }
  // Lines from the table keep the vertical gradient exact.
  const std::span<const QRgb> lines = LineColourTable(PictureSetFor(h));
  // Each row from 0 to h-2 takes one table entry. For example, h 45 uses the 44 entries of its
  // set.
  for (int y = 0; y < h - 1; ++y) {
    body.fillRect(QRect(q, y, w - 2 * q - 1, 1), QColor::fromRgb(RecolourColor(lines[y], FColorSB, FKLightSB)));
  }
}

QColor TQelCardsButton::CaptionColour(ButtonDrawState state) const {
  // Disabled takes precedence over hover. The caption turns grey only when GrayDis is on;
  // otherwise it keeps the normal colour.
  if (state.disabled) return FGrayDis ? QColor::fromRgb(kDisabledGrey) : FFontColor;
  return FLightFont && FMouseInPos ? FColorMouse : FFontColor;
}

QFont TQelCardsButton::CaptionFont() const {
  QFont font = fonts::DrawingFont(this->font());
  const int cap = CapWidth(height());
  // The room starts as the control between the caps. With a margin set, it is further cut to the
  // margin caption rectangle.
  QRect room = rect().adjusted(cap, 0, -cap, 0);
  if (FMargin != -1) room &= MarginCaptionRect(rect(), height(), FGlyph.isNull() ? 0 : FGlyph.width(), FLayout);
  // A point-sized font is first converted to its resolved pixel size, so that the loop can step
  // one pixel at a time.
  if (font.pixelSize() <= 0) font.setPixelSize(QFontInfo(font).pixelSize());
  // For example, a caption 90 wide with 60 pixels of room loses one pixel per step until it fits
  // or reaches 7.
  while (font.pixelSize() > kSmallestCaptionPixels && CaptionWidth(font, text()) > room.width())
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

void TQelCardsButton::DrawCaption(QPainter& canvas, const QRect& rect, ButtonDrawState state) const {
  const bool withMargin = FMargin != -1;
  const int glyphWidth = FGlyph.isNull() ? 0 : FGlyph.width();
  QRect textRect = withMargin ? MarginCaptionRect(rect, height(), glyphWidth, FLayout) : rect;
  if (state.selected) textRect.translate(1, 1);
  if (FNata) textRect.translate(0, -1);  // centred on the new look's jewel rather than on the control
  // With a margin, the caption runs left-aligned from the margin rectangle; otherwise it is
  // centred in the whole control.
  const int alignment = withMargin ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
  canvas.save();
  canvas.setFont(CaptionFont());
  canvas.setPen(CaptionColour(state));
  canvas.drawText(textRect, alignment | Qt::TextSingleLine | Qt::TextShowMnemonic, text());
  canvas.restore();
}

void TQelCardsButton::enterEvent(QEnterEvent* event) {
  QPushButton::enterEvent(event);
  // The hover flag is set before the repaint, so CaptionColour sees it.
  FMouseInPos = true;
  update();
  Q_EMIT OnMouseEnter();
}

void TQelCardsButton::leaveEvent(QEvent* event) {
  QPushButton::leaveEvent(event);
  FMouseInPos = false;
  update();
  Q_EMIT OnMouseLeave();
}

void TQelCardsButton::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  // Font changes trigger a repaint because CaptionFont is derived from the control's font.
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) update();
}

void TQelCardsButton::focusInEvent(QFocusEvent* event) {
  QPushButton::focusInEvent(event);
  IsFocused = true;
  update();
}

// Enter presses the focused button even where it must not become the
// window's default (a window whose text line sends on Enter).
void TQelCardsButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter on a button that is neither auto-default nor default clicks it and stops there. Every
  // other key, and Enter on default buttons, goes the normal QPushButton way.
  if (enter && !autoDefault() && !isDefault()) return click();
  QPushButton::keyPressEvent(event);
}

void TQelCardsButton::focusOutEvent(QFocusEvent* event) {
  QPushButton::focusOutEvent(event);
  IsFocused = false;
  update();
}

}  // namespace brisknot::button
