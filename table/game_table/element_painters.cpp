#include "table/game_table/element_painters.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

#include "ui/button/font_substitution.h"
#include "ui/dialog_look/dialog_look.h"
#include "table/game_table/table_geometry.h"

namespace brisknot::table {

namespace {

constexpr int kWide = 100000;  // text boxes only align; they never clip

void DrawCentredText(QPainter& painter, int left, int width, int top, const QString& text) {
  painter.drawText(QRect(left, top, width, kWide), Qt::AlignHCenter | Qt::AlignTop, text);
}

}  // namespace

QFont RoleFont(const FontRole& role, int base, bool bold) {
  fonts::EnsureSubstituteFontsLoaded();
  QFont font(role.family);
  // A small font scale never takes a text below what still reads.
  font.setPixelSize(std::max(ui::kSmallestPixels, layout::RoundHalfEven(base * role.percent / 100.0)));
  font.setBold(bold);
  return fonts::DrawingFont(font);
}

QFont ElementContext::Font(const FontRole& role, int base, bool bold) const { return RoleFont(role, base, bold); }

QImage ElementContext::Bare(const QRect& area) const {
  return resources::PictureOverBackground(*background, area, {}, SmallPictures(), device_ratio);
}

QImage ElementContext::Framed(const QRect& area, const QString& small_name, const QString& big_name) const {
  const bool small = SmallPictures();
  const QImage& frame = small ? pictures->Picture(small_name) : pictures->Picture(big_name);
  return resources::PictureOverBackground(*background, area, frame, small, device_ratio);
}

const QImage& ElementContext::Resized(const QString& name, QSize size) const {
  return pictures->Resized(name, size, device_ratio);
}

QImage PaintScoreTab(const ElementContext& c, const QRect& area, int total, bool has_turn) {
  QImage image = c.Framed(area, "RamkaCGSm", "RamkaCGBg");
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(c.Font(c.decor, c.scale.ScaleK(26), false));
  painter.setPen(QColor(0xFF, 0, 0));
  DrawCentredText(painter, 0, area.width(), c.scale.ScaleK(16), QString::number(total));
  if (has_turn) {
    if (c.SmallPictures()) {
      painter.drawImage(15, 20, c.pictures->Picture("ImageList3").copy(0, 0, 30, 20));
    } else {
      const QSize size(c.scale.ScaleK(30), c.scale.ScaleK(20));
      painter.drawImage(QPoint(c.scale.ScaleK(15), c.scale.ScaleK(20)), c.Resized("Hand_Right", size));
    }
  }
  return image;
}

QImage PaintNameBanner(const ElementContext& c, const QRect& area, const QString& name, QChar colour) {
  const QString trimmed = QString(name).remove(QRegularExpression(QStringLiteral(" +$")));
  if (trimmed.isEmpty()) return c.Bare(area);
  static const QHash<QChar, QString> kBanners = {
      {'b', "SPBlue"}, {'g', "SPGreen"}, {'r', "SPRed"}, {'y', "SPYellow"}, {'o', "SPFiolet"}};
  const QString banner = kBanners.value(colour, "SPYellow");
  QImage image = c.Framed(area, banner, banner + "B");
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Long names shrink; they are never cut.
  QFont font;
  for (const int base : {18, 16, 14}) {
    font = c.Font(c.serif, c.scale.ScaleK(base), true);
    if (QFontMetrics(font).horizontalAdvance(trimmed) <= c.scale.ScaleK(150)) break;
  }
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, c.scale.ScaleK(160), area.height()), Qt::AlignCenter, trimmed);
  return image;
}

QImage PaintDealCounter(const ElementContext& c, const QRect& area, const QString& text) {
  QImage image = c.Framed(area, "RamkaCBSm", "RamkaCBBg");
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // A large font scale steps down to stay inside the frame's border.
  painter.setFont(ui::FittedFont(c.Font(c.decor, c.scale.ScaleK(26), false), text, area.width() - c.scale.ScaleK(24)));
  painter.setPen(QColor(0, 0, 0xFF));
  DrawCentredText(painter, 0, area.width(), c.scale.ScaleK(15), text);
  return image;
}

QImage PaintTurnClock(const ElementContext& c, const QRect& area, int seconds) {
  if (seconds < 0) return c.Bare(area);
  const bool hurry = seconds < 8;
  QImage image = resources::PictureOverBackground(*c.background, area,
                                                  c.pictures->Picture(hurry ? "GTimerR" : "GTimerY"), false,
                                                  c.device_ratio);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(c.Font(c.serif, c.scale.ScaleK(18), true));
  painter.setPen(hurry ? QColor(0xFF, 0xFF, 0) : QColor(0xFF, 0, 0));
  painter.drawText(QRect(QPoint(0, 0), area.size()), Qt::AlignCenter, QString::number(seconds));
  return image;
}

QString FitChatLine(const QString& line, const QFont& font, int max_width) {
  const QFontMetrics metrics(font);
  if (metrics.horizontalAdvance(line) <= max_width) return line;
  // The dots count too: a shortened line ends inside the room.
  QString fitted = line;
  while (!fitted.isEmpty() && metrics.horizontalAdvance(fitted + "...") > max_width) fitted.chop(1);
  return fitted + "...";
}

QImage PaintChatMemo(const ElementContext& c, const QRect& area, const std::array<ChatRow, 4>& rows) {
  QImage image = c.Framed(area, "RamkaERSm", "RamkaERBg");
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(c.Font(c.serif, c.scale.ScaleK(14), false));
  for (int j = 0; j < 4; ++j) {
    painter.setPen(rows[j].colour);
    painter.drawText(QRect(c.scale.ScaleK(kChatLeft), c.scale.ScaleK(14 * j + 3), kWide, kWide), Qt::AlignLeft | Qt::AlignTop,
                     rows[j].text);
  }
  return image;
}

QImage PaintResultPanel(const ElementContext& c, const QRect& area, const std::vector<ResultLine>& lines) {
  QImage image = c.Bare(area);
  const auto& s = c.scale;
  const QRect frame(QPoint((area.width() - s.ScaleK(300)) / 2, (area.height() - s.ScaleK(200)) / 2),
                    QSize(s.ScaleK(300), s.ScaleK(200)));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.drawImage(frame.topLeft(), c.Resized("GFrameSuper", frame.size()));
  const QRect inside = frame.adjusted(s.ScaleK(40), s.ScaleK(28), -s.ScaleK(40), -s.ScaleK(28));
  // Dark inks on the ivory plaque: each reads at well over 4.5:1.
  const QColor heading_ink(0x14, 0x38, 0x8C);
  const QColor label_ink(0x40, 0x28, 0x00);
  const QColor value_ink(0x8B, 0x00, 0x00);
  const QFont heading = c.Font(c.decor, s.ScaleK(30), true);
  painter.setPen(heading_ink);
  if (lines.size() == 1 && lines[0].value.isEmpty()) {
    painter.setFont(heading);
    painter.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap, lines[0].label);
    return image;
  }
  const int row = inside.height() / std::max<int>(1, int(lines.size()));
  const QFont body = c.Font(c.decor, std::min(s.ScaleK(20), row - 2), true);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QRect band(inside.left(), inside.top() + int(i) * row, inside.width(), row);
    // A line without a value is a heading across the panel.
    if (lines[i].value.isEmpty()) {
      painter.setFont(ui::FittedFont(heading, lines[i].label, band.width()));
      painter.setPen(heading_ink);
      painter.drawText(band, Qt::AlignCenter, lines[i].label);
      continue;
    }
    painter.setFont(ui::FittedFont(body, lines[i].label + QStringLiteral("  ") + lines[i].value, band.width()));
    painter.setPen(label_ink);
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, lines[i].label);
    painter.setPen(value_ink);
    painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, lines[i].value);
  }
  return image;
}

QImage PaintPiles(const ElementContext& c, CardPainter& cards, const QRect& area, const PilesView& view) {
  const auto& s = c.scale;
  QImage image = c.Bare(area);
  QPainter painter(&image);
  const bool shifted = view.pile_shift != 0;
  const int a = shifted ? 3 : 6;
  const int label_width = shifted ? 53 : 58;
  const QString counts[2] = {QString::number(view.stock_count),
                             QString::number(view.knock_limit) + (view.double_deal ? " D" : "")};
  // The counts grow with the labels, so they stay legible in large windows.
  painter.setFont(fonts::DrawingFont([&s] {
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(s.ScaleK(20));
    font.setBold(true);
    return font;
  }()));
  painter.setPen(QColor(0, 0, 0xFF));
  const int text_height = QFontMetrics(painter.font()).height();
  int label = 0;
  for (const int column : {kStockColumn, kKnockColumn}) {
    QRect box;
    if (c.SmallPictures()) {
      box = QRect(column + a, 1, 58, 25);
      painter.drawImage(box.topLeft(), c.pictures->Picture("GKolodaSmall"));
    } else {
      box = QRect(s.ScaleK(column + a), s.ScaleK(1), s.ScaleK(label_width), s.ScaleK(25));
      painter.drawImage(box.topLeft(), c.Resized("GKolodaSmallB", box.size()));
    }
    const int top = c.window_size_one ? s.ScaleK(4)
                                      : s.ScaleK(1) + layout::RoundHalfEven((s.ScaleK(25) - text_height) / 2.0);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawText(QRect(box.left(), top, box.width(), kWide), Qt::AlignHCenter | Qt::AlignTop, counts[label++]);
  }
  painter.setRenderHint(QPainter::Antialiasing, false);
  const int base_y = s.ScaleK(kPileBaseY);
  cards.DrawCard(painter, 0, base_y, "Fr");
  cards.DrawCard(painter, s.ScaleK(kStockColumn), base_y, "Fr");
  for (int r = 1; r <= int(view.pile.size()); ++r)
    cards.DrawCard(painter, 0, s.ScaleK(PileYOffset(r)), view.pile[r - 1]);
  for (int r = 1; r <= view.stock_count; ++r) cards.DrawCardBack(painter, s.ScaleK(kStockColumn), s.ScaleK(PileYOffset(r)));
  cards.DrawCard(painter, s.ScaleK(kKnockColumn), base_y, view.knock);
  return image;
}

}  // namespace brisknot::table
