#pragma once

// The push button every window of the game uses: drawn from a left cap, a
// middle and a right cap in one of eight colour schemes, with an optional
// glyph, a pressed shift, a hover colour, a grey disabled caption and a focus mark.
// Two quick clicks are two clicks: QWidget hands the double click to mousePressEvent.

#include <QPixmap>
#include <QPushButton>

#include "ui/button/button_pictures.h"
#include "ui/button/button_types.h"

namespace brisknot::button {

class TQelCardsButton : public QPushButton {
  Q_OBJECT

 public:
  explicit TQelCardsButton(QWidget* parent = nullptr);
  explicit TQelCardsButton(const QString& caption, QWidget* parent = nullptr);

  TColorSB ColorSB() const { return FColorSB; }
  void SetColorSB(TColorSB scheme);

  // Caption colour while the mouse is over the button, when LightFont is on.
  QColor ColorMouse() const { return FColorMouse; }
  void SetColorMouse(const QColor& colour);

  bool LightFont() const { return FLightFont; }
  void SetLightFont(bool on);

  // A disabled button's caption turns grey (#C0C0C0) instead of keeping its colour.
  bool GrayDis() const { return FGrayDis; }
  void SetGrayDis(bool on);

  // Setting a standard height also gives the control that height.
  THeightSB HeightSB() const { return FHeightSB; }
  void SetHeightSB(THeightSB height);

  // Lightening towards white in per cent, 0 to 100.
  int KLightSB() const { return FKLightSB; }
  void SetKLightSB(int lightening);

  // Whether the focused button shows its focus mark.
  bool Kontur() const { return FKontur; }
  void SetKontur(bool on);

  // At heights other than 30, 45 and 60: resample the caps smoothly instead of stretching.
  bool Smooth() const { return FSmooth; }
  void SetSmooth(bool on);

  // The new look of the "New buttons" option.
  bool Nata() const { return FNata; }
  void SetNata(bool on);

  QColor FontColor() const { return FFontColor; }
  void SetFontColor(const QColor& colour);

  const QPixmap& Glyph() const { return FGlyph; }
  void SetGlyph(const QPixmap& glyph);
  GlyphLayout Layout() const { return FLayout; }
  void SetLayout(GlyphLayout layout);

  // -1 centres the caption; any other value left-aligns it after the glyph.
  int Margin() const { return FMargin; }
  void SetMargin(int margin);

  // The font the caption is drawn in: the control's font with its families
  // substituted, a pixel smaller at a time while the caption would otherwise
  // run into the rounded caps (a long translation in a fixed-size button).
  QFont CaptionFont() const;

  // Paints the whole button as it looks in the given state.
  void DrawButton(QPainter& canvas, const QRect& rect, ButtonDrawState state);

  QSize sizeHint() const override;

 Q_SIGNALS:
  // After the button has been painted, with the painter still on the button.
  void OnDrawButton(QPainter* canvas, const QRect& rect, brisknot::button::ButtonDrawState state);
  void OnMouseEnter();
  void OnMouseLeave();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ButtonLook Look() const { return FNata ? ButtonLook::New : ButtonLook::Classic; }
  // The body at `deviceRatio` device pixels per logical pixel: composed from
  // the pieces of the height the screen shows, drawn at its logical size.
  QImage ComposedBody(QSize size, double deviceRatio) const;
  QImage PreparedPicture(ButtonPiece piece, bool standardHeight, int h) const;
  void DrawMiddle(QPainter& body, bool standardHeight, QSize size) const;
  void DrawCaption(QPainter& canvas, const QRect& rect, ButtonDrawState state) const;
  QColor CaptionColour(ButtonDrawState state) const;
  template <typename T>
  void Change(T& field, const T& value);

  TColorSB FColorSB = TColorSB::DRed;
  QColor FColorMouse = Qt::black;
  bool FLightFont = false;
  bool FGrayDis = false;
  THeightSB FHeightSB = THeightSB::D30;
  int FKLightSB = 0;
  bool FKontur = true;
  bool FSmooth = true;
  bool FNata = false;
  QColor FFontColor = Qt::black;
  QPixmap FGlyph;
  GlyphLayout FLayout = GlyphLayout::Left;
  int FMargin = -1;
  bool FMouseInPos = false;  // the mouse is over the button
  bool IsFocused = false;    // the button holds the focus as its window's active default
};

}  // namespace brisknot::button
