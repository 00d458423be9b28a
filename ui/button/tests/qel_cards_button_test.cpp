/*
 * Widget tests for TQelCardsButton. Most tests grab the button into an RGB32 image and compare
 * pixels with values from the pieces, the line colour table, recolouring, resampling or the
 * geometry helpers. Tests that install fake pictures can also check which picture names were
 * requested. Others check defaults, clamping, signals, caption fitting, focus marks and click
 * counting.
 */
#include "ui/button/qel_cards_button.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "fake_pictures.h"
#include "ui/button/button_geometry.h"
#include "ui/button/focus_mark.h"
#include "ui/button/line_colour_tables.h"
#include "ui/button/recolour.h"
#include "ui/button/smooth_resample.h"

namespace brisknot::button {
namespace {

using testing::InstalledPictures;
using testing::kLeftColour;
using testing::kMiddleColour;
using testing::kRightColour;
using testing::SolidPieces;

// grab renders the widget without showing it. RGB32 sets alpha to opaque, so pixels compare
// directly with opaque colours.
QImage Grabbed(TQelCardsButton& button) { return button.grab().toImage().convertToFormat(QImage::Format_RGB32); }

int CountPixels(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == (colour | 0xFF000000u);
  return count;
}

// A caption big and bold enough to have solid-coloured strokes.
void GiveBigCaption(TQelCardsButton& button) {
  button.setText("HHH");
  QFont font("Arial");
  font.setPixelSize(24);
  font.setBold(true);
  button.setFont(font);
}

// Where no piece covers the control, the palette's window colour shows.
QRgb Background(const TQelCardsButton& button) { return button.palette().color(QPalette::Window).rgb(); }

TEST(QelCardsButton, StartsAsTheDesignSays) {
  TQelCardsButton button;
  EXPECT_EQ(button.size(), QSize(100, 30));
  EXPECT_EQ(button.ColorSB(), TColorSB::DRed);
  EXPECT_EQ(button.HeightSB(), THeightSB::D30);
  EXPECT_EQ(button.KLightSB(), 0);
  EXPECT_TRUE(button.Kontur());
  EXPECT_TRUE(button.Smooth());
  EXPECT_FALSE(button.Nata());
  EXPECT_FALSE(button.LightFont());
  EXPECT_FALSE(button.GrayDis());
}

TEST(QelCardsButton, StandardHeightSetsTheControlHeight) {
  TQelCardsButton button;
  button.SetHeightSB(THeightSB::D60);
  EXPECT_EQ(button.size(), QSize(100, 60));
  button.SetHeightSB(THeightSB::D45);
  EXPECT_EQ(button.height(), 45);
}

TEST(QelCardsButton, LighteningStaysWithinWhite) {
  TQelCardsButton button;
  // 180 is clamped to kMaxLightening, 100.
  button.SetKLightSB(180);
  EXPECT_EQ(button.KLightSB(), 100);
}

TEST(QelCardsButton, FortyHighUsesTheFortyFivePicturesWithTwelveWideCaps) {
  InstalledPictures pictures(SolidPieces());
  TQelCardsButton button;
  button.resize(100, 40);
  const QImage image = Grabbed(button);
  const QSet<QString> requested(pictures.source().requested.begin(), pictures.source().requested.end());
  // A 40-high control uses the 44-high pictures of D45. The names go into a set, so repeated
  // requests count once.
  EXPECT_EQ(requested, QSet<QString>({"R44_L", "R44_R", "R44_2"}));
  EXPECT_EQ(image.pixel(0, 20), kLeftColour);
  // Worked layout for width 100 and cap 12: left cap 0..11, middle 12..87, right cap 88..98, and
  // column 99 stays background.
  EXPECT_EQ(image.pixel(11, 20), kLeftColour);
  EXPECT_EQ(image.pixel(12, 20), kMiddleColour);
  EXPECT_EQ(image.pixel(87, 20), kMiddleColour);  // the middle reaches one column into the right cap
  EXPECT_EQ(image.pixel(88, 20), kRightColour);
  EXPECT_EQ(image.pixel(98, 20), kRightColour);
  EXPECT_EQ(image.pixel(99, 20), Background(button));
  EXPECT_EQ(image.pixel(50, 38), kMiddleColour);
  EXPECT_EQ(image.pixel(50, 39), Background(button)) << "the pieces are one line shorter than the control";
}

TEST(QelCardsButton, ClassicMiddleAtStandardHeightsFollowsTheLineTable) {
  struct Case {
    int height;
    TColorSB scheme;
    int lightening;
  };
  for (const Case& c : {Case{30, TColorSB::DRed, 0}, Case{45, TColorSB::DGreen, 0}, Case{60, TColorSB::DNavy, 30},
                        Case{45, TColorSB::DOrang, 10}}) {
    TQelCardsButton button;
    button.resize(120, c.height);
    button.SetColorSB(c.scheme);
    button.SetKLightSB(c.lightening);
    const QImage image = Grabbed(button);
    const std::span<const QRgb> table = LineColourTable(*StandardHeightOf(c.height));
    const int q = CapWidth(c.height);
    // Only height - 1 lines are checked, because the pieces are one line shorter.
    for (int y = 0; y < c.height - 1; ++y) {
      const QRgb expected = RecolourColor(table[y], c.scheme, c.lightening);
      EXPECT_EQ(image.pixel(60, y), expected) << c.height << " line " << y;
      EXPECT_EQ(image.pixel(q, y), expected) << c.height << " line " << y;
      // With the right cap starting at width - q - 1, as 88 = 100 - 12 shows, this is the middle's
      // last column.
      EXPECT_EQ(image.pixel(120 - q - 2, y), expected) << c.height << " line " << y;
    }
  }
}

TEST(QelCardsButton, CardsSchemeAndNewLookStretchTheMiddlePicture) {
  InstalledPictures pictures(SolidPieces());
  TQelCardsButton button;
  // Clears the request log before grabbing. It returns whether the named middle was requested and
  // the colour at (50, 10).
  const auto middleRequested = [&](const char* name) {
    pictures.source().requested.clear();
    const QImage image = Grabbed(button);
    return std::pair{pictures.source().requested.contains(name), image.pixel(50, 10)};
  };
  EXPECT_FALSE(middleRequested("R29_2").first) << "classic red at height 30 draws table lines";
  button.SetColorSB(TColorSB::DCards);
  // DCards draws the stretched middle picture recoloured. The new look uses the "Q" middle, which
  // is not recoloured for DRed.
  EXPECT_EQ(middleRequested("R29_2"), std::pair(true, RecolourColor(kMiddleColour, TColorSB::DCards, 0)));
  button.SetColorSB(TColorSB::DRed);
  button.SetNata(true);
  EXPECT_EQ(middleRequested("Q29_2"), std::pair(true, kMiddleColour));
}

// Caps with a colour per pixel, so resampling and stretching can be told apart.
QImage GradientCap(ButtonPiece piece, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      image.setPixel(x, y, qRgb(x * 19, y * 5, piece == ButtonPiece::LeftCap ? 40 : 200));
  return image;
}

TEST(QelCardsButton, SmoothResamplesTheCapsAtOtherHeights) {
  InstalledPictures pictures(GradientCap);
  TQelCardsButton button;
  button.resize(100, 40);
  const QImage image = Grabbed(button);
  // At height 40 the 13 x 44 D45 cap must match ResampleSmooth's 12 x 39 result exactly, pixel for
  // pixel.
  const QImage expected = ResampleSmooth(GradientCap(ButtonPiece::LeftCap, QSize(13, 44)), QSize(12, 39)).image;
  for (int y = 0; y < 39; ++y)
    for (int x = 0; x < 12; ++x) ASSERT_EQ(image.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

TEST(QelCardsButton, WithoutSmoothTheCapsAreStretched) {
  InstalledPictures pictures(GradientCap);
  TQelCardsButton button;
  button.resize(100, 40);
  button.SetSmooth(false);
  const QImage image = Grabbed(button);
  const QImage source = GradientCap(ButtonPiece::LeftCap, QSize(13, 44));
  QSet<QRgb> sourceColours;
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) sourceColours.insert(source.pixel(x, y));
  // Stretching without Smooth must produce only colours already in the source, never blended ones.
  for (int y = 0; y < 39; ++y)
    for (int x = 0; x < 12; ++x) ASSERT_TRUE(sourceColours.contains(image.pixel(x, y))) << x << "," << y;
}

TEST(QelCardsButton, APaletteCapIsStillDrawnAtOtherHeights) {
  InstalledPictures pictures([](ButtonPiece piece, QSize size) {
    if (piece == ButtonPiece::Middle) return testing::SolidPicture(size, kMiddleColour);
    // ResampleSmooth refuses palette pictures, yet the cap's colour must still reach the screen.
    QImage palette(size, QImage::Format_Indexed8);
    palette.setColorTable({kLeftColour});
    palette.fill(0);
    return palette;
  });
  TQelCardsButton button;
  button.resize(100, 40);
  const QImage image = Grabbed(button);
  EXPECT_EQ(image.pixel(5, 20), kLeftColour);
  // Column 93 lies inside the right cap, which spans 88..98 at width 100 and height 40.
  EXPECT_EQ(image.pixel(93, 20), kLeftColour);
}

TEST(QelCardsButton, PressingShiftsEverythingOnePixelRightAndDown) {
  for (bool newLook : {false, true}) {
    TQelCardsButton button("Deal");
    button.resize(110, 45);
    button.SetNata(newLook);
    const QImage up = Grabbed(button);
    button.setDown(true);
    const QImage pressed = Grabbed(button);
    for (int y = 0; y < 44; ++y)
      for (int x = 0; x < 109; ++x) ASSERT_EQ(pressed.pixel(x + 1, y + 1), up.pixel(x, y)) << x << "," << y;
    EXPECT_NE(pressed.pixel(60, 20), up.pixel(60, 20));
    button.setDown(false);
    EXPECT_EQ(Grabbed(button), up);
  }
}

TEST(QelCardsButton, HoverShowsColorMouseWhenLightFontIsOn) {
  constexpr QRgb kHoverGreen = 0xFF00FF00;
  TQelCardsButton button;
  button.resize(140, 45);
  GiveBigCaption(button);
  button.SetFontColor(Qt::white);
  button.SetColorMouse(QColor::fromRgb(kHoverGreen));
  QSignalSpy entered(&button, &TQelCardsButton::OnMouseEnter);
  QSignalSpy left(&button, &TQelCardsButton::OnMouseLeave);
  // Sending the events directly drives the enter and leave handling without a real pointer.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QEvent leave(QEvent::Leave);

  QApplication::sendEvent(&button, &enter);
  EXPECT_EQ(entered.count(), 1);
  // Hovering alone does not recolour the caption. It takes LightFont as well.
  EXPECT_EQ(CountPixels(Grabbed(button), kHoverGreen), 0) << "without LightFont the caption keeps its colour";

  button.SetLightFont(true);
  EXPECT_GT(CountPixels(Grabbed(button), kHoverGreen), 20);
  QApplication::sendEvent(&button, &leave);
  EXPECT_EQ(left.count(), 1);
  EXPECT_EQ(CountPixels(Grabbed(button), kHoverGreen), 0);
  // After leaving, the caption is white again.
  EXPECT_GT(CountPixels(Grabbed(button), 0xFFFFFFFF), 20);
}

TEST(QelCardsButton, ALongCaptionStepsDownToStayBetweenTheCaps) {
  TQelCardsButton button(QStringLiteral("Abbrechen"));
  QFont font(QStringLiteral("Comic Sans MS"));
  font.setPixelSize(20);
  font.setBold(true);
  button.setFont(font);
  for (const int width : {90, 60}) {
    button.resize(width, 30);
    const QFont drawn = button.CaptionFont();
    EXPECT_LT(drawn.pixelSize(), 20) << width;
    // The fitted font must be smaller and fit between the caps: 90 - 2 * 8 = 74 and 60 - 16 = 44
    // pixels.
    EXPECT_LE(QFontMetrics(drawn).horizontalAdvance(button.text()), width - 2 * CapWidth(30)) << width;
  }
  button.resize(200, 30);
  EXPECT_EQ(button.CaptionFont().pixelSize(), 20) << "a caption with room keeps its size";
}

TEST(QelCardsButton, DisabledCaptionTurnsGreyOnlyWithGrayDis) {
  constexpr QRgb kBlue = 0xFF0000FF, kGrey = 0xFFC0C0C0;
  TQelCardsButton button;
  button.resize(140, 45);
  GiveBigCaption(button);
  button.SetFontColor(QColor::fromRgb(kBlue));
  button.setEnabled(false);
  QImage image = Grabbed(button);
  EXPECT_GT(CountPixels(image, kBlue), 20);
  EXPECT_EQ(CountPixels(image, kGrey), 0);
  button.SetGrayDis(true);
  image = Grabbed(button);
  EXPECT_GT(CountPixels(image, kGrey), 20);
  EXPECT_EQ(CountPixels(image, kBlue), 0);
}

TEST(QelCardsButton, FocusedButtonShowsItsMark) {
  // Focus needs an active window, so the button is a child of a shown window. The QPushButton
  // gives focus somewhere else to go.
  QWidget window;
  window.resize(200, 120);
  auto* button = new TQelCardsButton(&window);
  button->resize(120, 45);
  auto* other = new QPushButton("other", &window);
  other->move(10, 70);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  button->setFocus();
  ASSERT_TRUE(button->hasFocus());

  const QRgb classic = ClassicFocusColour(TColorSB::DRed);
  const int outlineTop = ClassicFocusOutline(button->size(), false).rect.top();
  // The outline's top edge at x 60 carries the focus colour, and it disappears when Kontur is off.
  EXPECT_EQ(Grabbed(*button).pixel(60, outlineTop), classic);
  button->SetKontur(false);
  EXPECT_NE(Grabbed(*button).pixel(60, outlineTop), classic);
  button->SetKontur(true);

  button->SetNata(true);
  const FocusDots dots = NewLookFocusDots(button->size(), false);
  const QImage newLook = Grabbed(*button);
  // Both dot centres show the new-look focus colour until focus moves away.
  EXPECT_EQ(newLook.pixel(dots.left.center()), NewLookFocusColour(TColorSB::DRed));
  EXPECT_EQ(newLook.pixel(dots.right.center()), NewLookFocusColour(TColorSB::DRed));

  other->setFocus();
  EXPECT_NE(Grabbed(*button).pixel(dots.left.center()), NewLookFocusColour(TColorSB::DRed));
}

TEST(QelCardsButton, DoubleClickCountsAsTwoClicks) {
  TQelCardsButton button("Take");
  button.show();
  QSignalSpy clicks(&button, &QAbstractButton::clicked);
  const QPoint inside(50, 15);
  QTest::mousePress(&button, Qt::LeftButton, {}, inside);
  QTest::mouseRelease(&button, Qt::LeftButton, {}, inside);
  // The window system reports the second quick press as a double click.
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, inside, button.mapToGlobal(QPointF(inside)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&button, &doubleClick);
  QTest::mouseRelease(&button, Qt::LeftButton, {}, inside);
  EXPECT_EQ(clicks.count(), 2);
}

TEST(QelCardsButton, ReportsEachPaintAfterDrawing) {
  TQelCardsButton button;
  QRect reportedRect;
  ButtonDrawState reportedState;
  int reports = 0;
  QObject::connect(&button, &TQelCardsButton::OnDrawButton,
                   [&](QPainter* canvas, const QRect& rect, ButtonDrawState state) {
                     EXPECT_NE(canvas, nullptr);
                     reportedRect = rect;
                     reportedState = state;
                     ++reports;
                   });
  button.setEnabled(false);  // disabling releases a held button, so hold it afterwards
  button.setDown(true);
  Grabbed(button);
  EXPECT_EQ(reports, 1);
  // The whole 100 x 30 default area is reported, and selected mirrors the down state.
  EXPECT_EQ(reportedRect, QRect(0, 0, 100, 30));
  EXPECT_TRUE(reportedState.selected);
  EXPECT_TRUE(reportedState.disabled);
  EXPECT_FALSE(reportedState.focused);
}

TEST(QelCardsButton, GlyphIsDrawnBesideTheCaptionAndMovesWhenPressed) {
  constexpr QRgb kGlyph = 0xFF10E0F0;
  QPixmap glyph(10, 10);
  glyph.fill(QColor::fromRgb(kGlyph));
  TQelCardsButton button;
  button.SetGlyph(glyph);
  // The glyph's top-left pixel sits at GlyphPosition, and the pixel diagonally before it does not
  // belong to the glyph.
  const QPoint at = GlyphPosition(button.size(), glyph.size(), GlyphLayout::Left);
  EXPECT_EQ(Grabbed(button).pixel(at), kGlyph);
  EXPECT_NE(Grabbed(button).pixel(at - QPoint(1, 1)), kGlyph);
  button.setDown(true);
  // A 10-pixel glyph covers at to at + 9, so at + (10, 10) only holds glyph colour after the
  // one-pixel pressed shift.
  EXPECT_EQ(Grabbed(button).pixel(at + QPoint(10, 10)), kGlyph);
  button.SetLayout(GlyphLayout::Right);
  // The button is still down, so the right-layout glyph is also shifted by one pixel right and
  // down.
  const QPoint right = GlyphPosition(button.size(), glyph.size(), GlyphLayout::Right) + QPoint(1, 1);
  EXPECT_EQ(Grabbed(button).pixel(right), kGlyph);
}

}  // namespace
}  // namespace brisknot::button
