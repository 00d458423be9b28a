/*
 * Shows one club statistic at a time on a clock face. MenuBuilt and Tick pick the item for the
 * current minute. Show reads the item from the club link, reloads the dial pictures when the kind
 * changes and sets a hint. paintEvent draws the icon, the digits and a mark that depends on the
 * kind. A one-second timer that follows the dial's visibility drives Tick, and the time comes from
 * a clock that can be replaced.
 */
#include "shell/menu/statistics_dial.h"

#include <QPainter>

#include "online/club/request_runner.h"
#include "online/countries/country_flag.h"
#include "platform/codepage.h"
#include "ui/text/word_text.h"

namespace brisknot::shell {
namespace {

using statistics::DialMode;
using words::MessageId;

constexpr int kDigitTop = 15;
constexpr QPoint kIconAt{10, 10};
constexpr QPoint kMarkAt{90, 10};
constexpr QPoint kSuffixAt{90, 25};
constexpr int kRefreshSecond = 1;
constexpr int kSecondMs = 1000;
const QColor kRed(255, 0, 0);
const QColor kCyan(0, 255, 255);

// The digits' size by the value's length: as drawn up to three, narrower beyond.
QSize DigitSize(std::size_t length, QSize loaded) {
  // Example: "12345" has five characters, so its digits are drawn 12 x 40; any length other than
  // 4, 5 or 6 keeps the loaded digit size.
  if (length == 4) return {15, 40};
  if (length == 5) return {12, 40};
  if (length == 6) return {9, 40};
  return loaded;
}

QFont MarkFont(int pixels) {
  QFont font("MS Sans Serif");
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

// The record's nick is converted from code page 1251 to UTF-8 before it becomes a QString.
QString Nick(const club::TQelRecord& record) { return QString::fromStdString(platform::Cp1251ToUtf8(record.Nick)); }

}  // namespace

StatisticsDial::StatisticsDial(QWidget& face, club::ClubLink& link, Account account)
    : QWidget(&face), link_(link), account_(std::move(account)), now_([] { return QDateTime::currentDateTime(); }) {
  setObjectName("StatisticsDial");
  setGeometry(face.rect());
  // Clicks and hovering pass through to the face below, which is why Show puts the hint on the
  // face, not on the dial.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  seconds_.setInterval(kSecondMs);
  connect(&seconds_, &QTimer::timeout, this, &StatisticsDial::Tick);
  show();  // whenever its face shows
}

void StatisticsDial::showEvent(QShowEvent*) { seconds_.start(); }

void StatisticsDial::hideEvent(QHideEvent*) { seconds_.stop(); }

void StatisticsDial::MenuBuilt() {
  // A hidden face reads nothing and leaves shownMinute_ as it was, so a later Tick reads the item
  // once the face shows and the minute differs from the one last shown.
  if (parentWidget()->isHidden()) return;
  const QDateTime now = now_();
  shownMinute_ = now.time().minute();
  Show(statistics::DialModeAt(shownMinute_, account_().logged_in));
}

// A request of the window under way holds the refresh to a later second of
// the minute.
void StatisticsDial::Tick() {
  if (!parentWidget()->isVisible() || club::RequestRunning()) return;
  const QTime now = now_().time();
  // Example: with minute 14 shown, 14:15:00 is skipped for being second 00, and 14:15:01 reads
  // minute 15's item; later seconds of minute 15 find it already shown. A tick skipped for a
  // running request tries again a second later.
  if (now.second() < kRefreshSecond || now.minute() == shownMinute_) return;
  shownMinute_ = now.minute();
  Show(statistics::DialModeAt(shownMinute_, account_().logged_in));
}

void StatisticsDial::Show(DialMode mode) {
  // mode_ starts empty, so the first Show always loads pictures; after that, only a change of item
  // kind reloads them.
  if (mode_ != mode) pictures_ = LoadDialPictures(mode);
  mode_ = mode;
  reading_ = statistics::ReadDialItem(link_, mode, account_());
  parentWidget()->setToolTip(Hint());
  update();
}

QString StatisticsDial::Hint() const {
  const QString noConnect = ui::WordText(MessageId::NoConnectCaps);
  const auto best = [&](MessageId label) {
    QString hint = ui::WordText(label);
    // Example: after a failed reading the hint is the label followed by the no-connection word; an
    // empty list adds "No", otherwise the best player's nick.
    if (!reading_.ok) return hint + noConnect;
    return reading_.empty_list ? hint + "No" : hint + Nick(reading_.best);
  };
  switch (*mode_) {
    case DialMode::kDynamicIq:
    case DialMode::kGamesWithPc:
    case DialMode::kBalance: {
      const MessageId label = *mode_ == DialMode::kDynamicIq   ? MessageId::DynamicIq
                              : *mode_ == DialMode::kGamesWithPc ? MessageId::GamesPlayedWithPc
                                                                 : MessageId::Qels;
      return ui::WordText(label) + (reading_.ok ? QString() : ": " + noConnect);
    }
    case DialMode::kBestWindows:
      return best(MessageId::BestWindowsPlayer);
    case DialMode::kBestAndroid:
      return best(MessageId::BestAndroidPlayer);
    case DialMode::kBestAccount:
      return best(MessageId::BestAccountPlayer);
    // kMembers leaves the switch and gets the club-members hint below.
    case DialMode::kMembers:
      break;
  }
  return ui::WordText(MessageId::ClubMembers) + (reading_.ok ? QString() : " " + noConnect);
}

void StatisticsDial::paintEvent(QPaintEvent*) {
  if (!mode_) return;
  QPainter painter(this);
  painter.drawImage(QRect(kIconAt, QSize(16, 16)), pictures_.icon);
  const std::string& value = reading_.value;
  const std::vector<int> lefts = statistics::DigitPositions(value.size());
  const QSize size = DigitSize(value.size(), pictures_.digits[0].size());
  for (std::size_t i = 0; i < lefts.size(); ++i) {
    const char c = value[i];
    // A character other than a digit or '-' leaves its position empty.
    if (c != '-' && (c < '0' || c > '9')) continue;
    const QImage& picture = c == '-' ? pictures_.minus : pictures_.digits[std::size_t(c - '0')];
    painter.drawImage(QRect(QPoint(lefts[i], kDigitTop), size), picture);
  }
  // In integer arithmetic 8 * 4 / 3 gives a 10-pixel font here, and 12 * 4 / 3 gives 16 below.
  painter.setFont(MarkFont(8 * 4 / 3));
  if (*mode_ == DialMode::kDynamicIq) {
    painter.setPen(kRed);
    painter.drawText(QRect(kMarkAt, QSize(24, 14)), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("IQ"));
  } else if (*mode_ == DialMode::kGamesWithPc) {
    painter.setPen(kCyan);
    painter.drawText(QRect(kMarkAt, QSize(24, 14)), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("D"));
    painter.setFont(MarkFont(12 * 4 / 3));
    painter.drawText(QRect(kSuffixAt, QSize(24, 20)), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(reading_.suffix));
  } else if (*mode_ == DialMode::kBestWindows && reading_.ok && !reading_.empty_list) {
    if (const auto country = online::ParseCountryCode(QString::fromStdString(reading_.best.Country))) {
      painter.drawImage(kMarkAt, online::CountryFlag(*country, QSize(18, 12)));
    }
  }
}

}  // namespace brisknot::shell
