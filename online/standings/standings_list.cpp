#include "online/standings/standings_list.h"

#include <QPainter>

#include "online/countries/country_flag.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/resource_sources.h"
#include "ui/dialog_look/dialog_look.h"

namespace brisknot::online {
namespace {

constexpr int kPlaceWidth = 34;
constexpr int kFlagWidth = 26;
constexpr int kSexWidth = 20;
constexpr int kValueWidth = 74;
const QSize kFlag(20, 14);

}  // namespace

QImage SexPicture(char sex) {
  return resources::DecodePicture(resources::BuiltInSet(), sex == 'W' ? "FaceWoman16" : "FaceMan16");
}

StandingsList::StandingsList(QWidget* parent) : QWidget(parent) { setFont(ui::SerifRoleFont(15)); }

std::pair<int, int> StandingsList::ColumnSpan(Column column) const {
  const int nickLeft = kPlaceWidth + kFlagWidth + kSexWidth;
  const int textWidth = width() - nickLeft - kValueWidth;
  const int nickWidth = textWidth * 9 / 20;
  switch (column) {
    case Column::kPlace: return {0, kPlaceWidth};
    case Column::kNick: return {nickLeft, nickWidth};
    case Column::kHome: return {nickLeft + nickWidth + 8, textWidth - nickWidth - 8};
    case Column::kValue: return {width() - kValueWidth - 4, kValueWidth};
  }
  return {};
}

void StandingsList::Show(std::vector<StandingRow> rows) {
  rows_ = std::move(rows);
  message_.clear();
  update();
}

void StandingsList::ShowMessage(const QString& message) {
  rows_.clear();
  message_ = message;
  update();
}

void StandingsList::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setPen(palette().color(QPalette::WindowText));
  if (!message_.isEmpty()) {
    p.drawText(rect().adjusted(0, 0, 0, -(height() - kRowHeight)), Qt::AlignCenter, message_);
    return;
  }
  const QFontMetrics metrics(font());
  const auto [nickLeft, nickWidth] = ColumnSpan(Column::kNick);
  const auto [homeLeft, homeWidth] = ColumnSpan(Column::kHome);
  const auto [valueLeft, valueWidth] = ColumnSpan(Column::kValue);
  QColor band = palette().color(QPalette::WindowText);
  band.setAlpha(18);
  for (std::size_t index = 0; index < rows_.size(); ++index) {
    const StandingRow& row = rows_[index];
    const QRect line(0, int(index) * kRowHeight, width(), kRowHeight);
    if (index % 2 == 0) p.fillRect(line, band);
    p.drawText(QRect(2, line.top(), kPlaceWidth - 6, kRowHeight), Qt::AlignVCenter | Qt::AlignRight,
               QString::number(row.place) + ".");
    if (row.country) {
      p.drawImage(kPlaceWidth, line.top() + (kRowHeight - kFlag.height()) / 2, CountryFlag(*row.country, kFlag));
    }
    if (row.sex) {
      const QImage sex = SexPicture(*row.sex);
      p.drawImage(kPlaceWidth + kFlagWidth, line.top() + (kRowHeight - sex.height()) / 2, sex);
    }
    p.drawText(QRect(nickLeft, line.top(), nickWidth, kRowHeight), Qt::AlignVCenter | Qt::AlignLeft,
               metrics.elidedText(row.nick, Qt::ElideRight, nickWidth));
    p.drawText(QRect(homeLeft, line.top(), homeWidth, kRowHeight), Qt::AlignVCenter | Qt::AlignLeft,
               metrics.elidedText(row.home, Qt::ElideRight, homeWidth));
    p.drawText(QRect(valueLeft, line.top(), valueWidth, kRowHeight), Qt::AlignVCenter | Qt::AlignRight, row.value);
  }
}

}  // namespace brisknot::online
