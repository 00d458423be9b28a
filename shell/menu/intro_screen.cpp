/*
 * Shows the intro screen. A still image of the bevels, the text lines and the logos is built once.
 * Each IntroTick copies that still into frame_, paints the title letters and the four figures over
 * it, asks for a repaint, and then moves the figures one pixel along their track. paintEvent only
 * copies frame_ to the widget. A mouse release, or a key release that is not an auto-repeat, emits
 * Finished.
 */
#include "shell/menu/intro_screen.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include "platform/program_version.h"
#include "ui/button/font_substitution.h"
#include "shell/menu/intro_title.h"
#include "shell/menu/builtin_pictures.h"
#include "ui/text/word_text.h"

namespace brisknot::shell {
namespace {

constexpr QSize kIntroSize{760, 500};
// The figures run along the edges of this rectangle. Its corners are the four start positions set
// in the constructor.
constexpr QRect kFigureTrack{QPoint(155, 68), QPoint(550, 362)};
constexpr QSize kFigureSize{60, 70};
// One colour for each title letter slot; letterColourOf_ picks an index into this table.
constexpr std::array<QRgb, kIntroTitleLetters> kLetterColours{
    0x800080, 0x00FFFF, 0xFF8040, 0x000080, 0xFF0000, 0x008000, 0xFFFF00, 0x0000FF, 0x800000, 0x00FF00};

// The inner panel, whose middle the text lines are centred on, and the logos in it.
constexpr int kPanelLeft = 230;
constexpr int kPanelWidth = 300;
constexpr QPoint kLeftLogo{250, 270};
constexpr QPoint kRightLogo{445, 270};
constexpr int kLogoGap = 3;
constexpr int kSmallestLinePixels = 12;
// The invitation to go on stands on the black under the outer panel.
constexpr QRect kContinueLine{20, 462, 720, 26};

// Fills the rectangle grey and draws four nested one-pixel frames. The two outer ones look raised,
// light at the top left and dark at the bottom right. The ones 5 and 6 pixels in swap those
// colours, so they look sunken.
void DrawBevel(QPainter& painter, const QRect& outer) {
  const auto edge = [&](const QRect& r, const QColor& light, const QColor& dark) {
    painter.setPen(light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
  };
  painter.fillRect(outer, QColor(0xC0C0C0));
  edge(outer, Qt::white, Qt::black);
  edge(outer.adjusted(1, 1, -1, -1), QColor(0xE8E8E8), QColor(0x606060));
  edge(outer.adjusted(5, 5, -5, -5), QColor(0x606060), Qt::white);
  edge(outer.adjusted(6, 6, -6, -6), Qt::black, QColor(0xE8E8E8));
}

// The layouts give a font's height as its whole line, leading included: the
// largest size whose line fits that height.
QFont Font(const QString& family, int height, bool bold) {
  QFont font(family);
  font.setBold(bold);
  font = fonts::DrawingFont(font);
  // Walks down from the requested size until the reported line height fits. If a 24-pixel font
  // reports a 27-pixel line, the size drops until the line is 24 or less. When no size fits, the
  // font is left at 2 pixels.
  for (int pixels = height; pixels > 1; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).height() <= height) break;
  }
  return font;
}

// The credits line runs between the two logos, which are drawn over it: a
// long translation steps down until it stands clear of both.
int CreditsRoom(int logoWidth) {
  const int centre = kPanelLeft + kPanelWidth / 2;
  // The centre is 230 + 150 = 380. The right logo leaves 445 - 380 = 65 to the centre. With a
  // 40-pixel logo the left side leaves 380 - 290 = 90. The smaller side is doubled because the
  // text is centred, then both gaps are taken off: 2 * 65 - 6 = 124.
  return 2 * std::min(centre - (kLeftLogo.x() + logoWidth), kRightLogo.x() - centre) - 2 * kLogoGap;
}

QFont NarrowedFont(QFont font, const QString& text, int room) {
  // Shrinks one pixel at a time but stops at 12 pixels, even if the text is still wider than the
  // room.
  while (font.pixelSize() > kSmallestLinePixels && QFontMetrics(font).horizontalAdvance(text) > room)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

}  // namespace

IntroScreen::IntroScreen(const QString& title, QWidget* parent)
    : QWidget(parent),
      title_(title.toUpper()),
      figures_(BuiltInPicture("ImageList1")),
      figurePositions_{QPoint(155, 68), QPoint(550, 68), QPoint(155, 362), QPoint(550, 362)} {
  setFixedSize(kIntroSize);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Each letter starts in its own colour: letter i wears colour i.
  for (int i = 0; i < kIntroTitleLetters; ++i) letterColourOf_[i] = i;
  BuildStill();
  titleFont_ = Font("Arial", 44, true);  // once the substitute fonts are loaded
  // Until the first tick, the frame shows only the still parts.
  frame_ = still_;
}

void IntroScreen::BuildStill() {
  // The substitute fonts are loaded before any Font call, because Font resolves its family through
  // DrawingFont.
  fonts::EnsureSubstituteFontsLoaded();
  still_ = QImage(kIntroSize, QImage::Format_RGB32);
  still_.fill(Qt::black);
  QPainter painter(&still_);
  DrawBevel(painter, QRect(QPoint(130, 50), QPoint(630, 450)));
  DrawBevel(painter, QRect(QPoint(230, 150), QPoint(530, 350)));
  const QFont lineFont = Font("Comic Sans MS", 24, false);
  const auto centred = [&](int y, QRgb colour, const QString& text, const QFont& font) {
    painter.setFont(font);
    painter.setPen(QColor(colour));
    painter.drawText(QRect(kPanelLeft, y, kPanelWidth, 30), Qt::AlignHCenter | Qt::AlignTop, text);
  };
  const QImage logo = BuiltInPicture("Logo");
  const QString credits = ui::WordText(words::MessageId::IntroCredits);
  centred(240, 0xFF0000, ui::WordText(words::MessageId::ReleaseDate), lineFont);
  // Only the credits line is narrowed, to the gap between the logos that are painted over it just
  // below.
  centred(265, 0x0000FF, credits, NarrowedFont(lineFont, credits, CreditsRoom(logo.width())));
  centred(315, 0x006464, "V " + QString::fromUtf8(platform::ProgramVersion()), lineFont);
  painter.drawImage(kLeftLogo, logo);
  painter.drawImage(kRightLogo, logo);
  const QString invitation = ui::WordText(words::MessageId::ClickToContinue);
  // The invitation may use the whole 720-pixel line under the outer panel.
  painter.setFont(NarrowedFont(Font("Arial", 20, false), invitation, kContinueLine.width()));
  painter.setPen(QColor(0xC0C0C0));
  painter.drawText(kContinueLine, Qt::AlignCenter, invitation);
}

void IntroScreen::IntroTick() {
  // Rotation happens on ticks 9, 19, 29 and so on. The reverse-iterator rotate moves the last
  // letter's colour to the first letter, so {0,1,...,9} becomes {9,0,1,...,8}.
  if (tick_ % 10 == 9) {
    // Every tenth tick the colours move one letter to the right.
    std::rotate(letterColourOf_.rbegin(), letterColourOf_.rbegin() + 1, letterColourOf_.rend());
  }
  ++tick_;
  // Starting again from the still clears the last tick's title colours and figure positions.
  frame_ = still_;
  QPainter painter(&frame_);
  DrawTitle(painter);
  DrawFigures(painter);
  painter.end();
  update();
  // The figures move after drawing, so the moved positions first show on the next tick.
  MoveFigures();
}

void IntroScreen::DrawTitle(QPainter& painter) const {
  painter.setFont(titleFont_);
  // IntroLetterPositions gives at most ten positions. A longer title shows only its first ten
  // letters, and letterColourOf_ is never indexed past its end.
  const std::vector<int> xs = IntroLetterPositions(title_);
  for (size_t i = 0; i < xs.size(); ++i) {
    painter.setPen(QColor(kLetterColours[letterColourOf_[i]]));
    // drawText takes the baseline, so adding the ascent puts each letter's top at y 175.
    painter.drawText(QPoint(xs[i], 175 + painter.fontMetrics().ascent()), title_.at(int(i)));
  }
}

void IntroScreen::DrawFigures(QPainter& painter) const {
  for (size_t i = 0; i < figurePositions_.size(); ++i) {
    // Figure i is cut from the i-th 60 x 70 cell of the ImageList1 strip.
    const QRect source(QPoint(int(i) * kFigureSize.width(), 0), kFigureSize);
    painter.drawImage(figurePositions_[i], figures_, source);
  }
}

// Each figure runs clockwise one pixel per call: right along the top, down the right edge, left
// along the bottom, then up the left edge. At (550, 68), for example, x has reached the right
// edge, so the second test holds and the figure moves down.
void IntroScreen::MoveFigures() {
  for (QPoint& p : figurePositions_) {
    if (p.y() == kFigureTrack.top() && p.x() < kFigureTrack.right()) {
      p.rx() += 1;
    } else if (p.x() == kFigureTrack.right() && p.y() < kFigureTrack.bottom()) {
      p.ry() += 1;
    } else if (p.y() == kFigureTrack.bottom() && p.x() > kFigureTrack.left()) {
      p.rx() -= 1;
    } else {
      p.ry() -= 1;
    }
  }
}

void IntroScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, frame_);
}

void IntroScreen::mouseReleaseEvent(QMouseEvent*) { Q_EMIT Finished(); }
void IntroScreen::keyReleaseEvent(QKeyEvent* event) {
  // Auto-repeated releases are ignored, so holding a key does not end the intro repeatedly. Any
  // mouse button ends it.
  if (!event->isAutoRepeat()) Q_EMIT Finished();
}

}  // namespace brisknot::shell
