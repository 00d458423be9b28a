#include "dialogs/options_dialog/page_buttons.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <numeric>

namespace brisknot::options {
namespace {

constexpr int kRows = 2;
constexpr int kPadding = 14;  // room around a caption, both sides together

// The first row's length that makes the longer of the two rows shortest.
std::size_t SplitPoint(const std::vector<int>& widths) {
  const int total = std::accumulate(widths.begin(), widths.end(), 0);
  std::size_t best = widths.size();
  int bestLonger = total;
  int first = 0;
  for (std::size_t count = 1; count < widths.size(); ++count) {
    first += widths[count - 1];
    const int longer = std::max(first, total - first);
    if (longer < bestLonger) {
      bestLonger = longer;
      best = count;
    }
  }
  return best;
}

}  // namespace

PageButtons::PageButtons(QTabWidget& pages, QWidget* parent) : QWidget(parent), pages_(pages) {
  setObjectName("pageButtons");
  pages_.tabBar()->hide();
  // The hidden bar would stay the pages' focus proxy and swallow every Tab.
  pages_.setFocusProxy(nullptr);
  pages_.setFocusPolicy(Qt::NoFocus);
  for (int page = 0; page < pages_.count(); ++page) {
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("pageButton%1").arg(page));
    button->setCheckable(true);
    button->setFocusPolicy(Qt::TabFocus);
    // Each button on its own: Tab skips the buttons of a button group.
    connect(button, &QPushButton::clicked, this, [this, page] {
      pages_.setCurrentIndex(page);
      MarkCurrent(page);
    });
    buttons_.push_back(button);
  }
  connect(&pages_, &QTabWidget::currentChanged, this, &PageButtons::MarkCurrent);
  MarkCurrent(pages_.currentIndex());
}

// Down and in bold: pressed alone reads poorly on the darker looks.
void PageButtons::MarkCurrent(int page) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const bool current = int(i) == page;
    buttons_[i]->setChecked(current);
    QFont font = buttons_[i]->font();
    font.setBold(current);
    buttons_[i]->setFont(font);
  }
}

void PageButtons::Relabel() {
  for (std::size_t page = 0; page < buttons_.size(); ++page) buttons_[page]->setText(pages_.tabText(int(page)));
  Arrange();
}

void PageButtons::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
}

// Each row spans the whole width; its buttons share it in proportion to
// their captions.
void PageButtons::Arrange() {
  if (buttons_.empty()) return;
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  std::vector<int> widths;
  for (const QPushButton* button : buttons_) widths.push_back(metrics.horizontalAdvance(button->text()) + kPadding);
  const std::size_t split = SplitPoint(widths);
  const int rowHeight = height() / kRows;
  const std::pair<std::size_t, std::size_t> rows[] = {{0, split}, {split, buttons_.size()}};
  for (int row = 0; row < kRows; ++row) {
    const auto [first, end] = rows[row];
    const int wanted = std::accumulate(widths.begin() + long(first), widths.begin() + long(end), 0);
    int x = 0;
    int before = 0;
    for (std::size_t i = first; i < end; ++i) {
      before += widths[i];
      const int right = before * width() / std::max(1, wanted);
      buttons_[i]->setGeometry(x, row * rowHeight, right - x, rowHeight);
      x = right;
    }
  }
}

}  // namespace brisknot::options
