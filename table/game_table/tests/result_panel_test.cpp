#include <gtest/gtest.h>

#include <QColor>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "table/game_table/tests/table_fixture.h"

namespace brisknot::table {
namespace {

using testing::TableFixture;

double Luminance(QRgb rgb) {
  const auto channel = [](int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// One text of the panel drawn alone over the panel drawn without texts: the
// ink is the pixel that changed most, and it must stand out from every pixel
// of the picture under the text's box.
std::optional<double> InkContrast(const QImage& with_text, const QImage& bare) {
  QRect box;
  QPoint ink_at;
  int strongest = 0;
  for (int y = 0; y < bare.height(); ++y) {
    for (int x = 0; x < bare.width(); ++x) {
      const int change = Distance(with_text.pixel(x, y), bare.pixel(x, y));
      if (change == 0) continue;
      box |= QRect(x, y, 1, 1);
      if (change > strongest) strongest = change, ink_at = QPoint(x, y);
    }
  }
  if (box.isEmpty()) return std::nullopt;
  const QRgb ink = with_text.pixel(ink_at);
  double weakest = 21.0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) weakest = std::min(weakest, Contrast(ink, bare.pixel(x, y)));
  return weakest;
}

// The panels a match shows: a deal's result, the match's result, a dead deal.
const std::vector<std::vector<ResultLine>> kPanels = {
    {{"Knock:", "Alice"}, {"Deadwood 1:", "23"}, {"Deadwood 2:", "4"}, {"Undercut:", "25"}, {"Gin:", "0"},
     {"Your score:", "44"}},
    {{"You have lost!", ""}, {"Result:", "-132"}},
    {{"Dead heat...", ""}},
};

// A blank that keeps a line's kind: a heading stays a heading.
ResultLine Blank(const ResultLine& line) { return {" ", line.value.isEmpty() ? QString() : QStringLiteral(" ")}; }

class ResultPanel : public ::testing::TestWithParam<int> {};

// What the table's painters are given at window size `size`.
ElementContext ContextAt(TableFixture& t, TablePictures& pictures, int size) {
  ElementContext c;
  c.background = &t.background;
  c.window_size_one = size == 1;
  c.scale = t.screen.Look().scale;
  c.pictures = &pictures;
  return c;
}

TEST_P(ResultPanel, EveryTextReadsAgainstThePictureUnderIt) {
  TableFixture t(GetParam());
  TablePictures pictures;
  ElementContext c = ContextAt(t, pictures, GetParam());
  const QRect area = t.screen.Layout().table_area;
  for (const auto& panel : kPanels) {
    std::vector<ResultLine> blank;
    for (const auto& line : panel) blank.push_back(Blank(line));
    const QImage bare = PaintResultPanel(c, area, blank);
    for (std::size_t i = 0; i < panel.size(); ++i) {
      for (const bool value : {false, true}) {
        if (value && panel[i].value.isEmpty()) continue;
        std::vector<ResultLine> one = blank;
        (value ? one[i].value : one[i].label) = value ? panel[i].value : panel[i].label;
        const auto contrast = InkContrast(PaintResultPanel(c, area, one), bare);
        ASSERT_TRUE(contrast) << "nothing drawn for " << (value ? panel[i].value : panel[i].label).toStdString();
        EXPECT_GE(*contrast, 4.5) << (value ? panel[i].value : panel[i].label).toStdString();
      }
    }
  }
}

// Where a text changed the picture drawn without it.
QRect InkBox(const QImage& with_text, const QImage& bare) {
  QRect box;
  for (int y = 0; y < bare.height(); ++y)
    for (int x = 0; x < bare.width(); ++x)
      if (with_text.pixel(x, y) != bare.pixel(x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

// From 50 to 150 %, the round's number stays inside the deal counter's
// border and a match's result inside the plaque.
TEST_P(ResultPanel, TextsStayInsideTheirFramesAtEveryFontScale) {
  TableFixture t(GetParam());
  TablePictures pictures;
  ElementContext c = ContextAt(t, pictures, GetParam());
  const auto& s = c.scale;
  const QRect counter(QPoint(0, 0), t.screen.Layout().deal_counter.size());
  const QRect area = t.screen.Layout().table_area;
  const QRect plaque(QPoint((area.width() - s.ScaleK(300)) / 2, (area.height() - s.ScaleK(200)) / 2),
                     QSize(s.ScaleK(300), s.ScaleK(200)));
  const std::vector<ResultLine> lost = kPanels[1];
  std::vector<ResultLine> blank;
  for (const auto& line : lost) blank.push_back(Blank(line));
  for (const int percent : {50, 100, 130, 150}) {
    SCOPED_TRACE(percent);
    c.decor.percent = percent;
    const QRect round = InkBox(PaintDealCounter(c, counter, QStringLiteral("Round: 10")),
                               PaintDealCounter(c, counter, QString()));
    EXPECT_TRUE(counter.adjusted(s.ScaleK(6), 0, -s.ScaleK(6), 0).contains(round)) << round.x() << "+" << round.width();
    const QRect result = InkBox(PaintResultPanel(c, area, lost), PaintResultPanel(c, area, blank));
    EXPECT_TRUE(plaque.adjusted(s.ScaleK(20), s.ScaleK(12), -s.ScaleK(20), -s.ScaleK(12)).contains(result))
        << result.x() << "+" << result.width();
  }
}

// Whatever the table shows, the two action buttons stay clickable on top.
TEST_P(ResultPanel, NeverCoversTheActionButtons) {
  TableFixture t(GetParam());
  t.screen.show();
  t.game.StartDeal(false);
  engine::DealResult result;
  result.local_score = 12;
  t.screen.events().ShowDealResult(result);
  t.screen.events().SetMainButton(engine::ButtonCaption::NextRound, true);
  for (const QRect& button : {t.screen.Layout().main_button, t.screen.Layout().second_button}) {
    for (const QPoint at : {button.topLeft(), button.bottomLeft(), button.center(), button.topRight()}) {
      const QWidget* top = t.screen.childAt(at);
      ASSERT_NE(top, nullptr);
      EXPECT_TRUE(top->inherits("QPushButton")) << top->metaObject()->className() << " covers a button";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ResultPanel, ::testing::Values(1, 2, 3, 4, 5),
                         testing::WindowSizeName);

}  // namespace
}  // namespace brisknot::table
