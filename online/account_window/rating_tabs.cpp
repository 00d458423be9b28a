#include "online/account_window/rating_tabs.h"

#include <QLabel>
#include <QPushButton>

#include "online/standings/standings_list.h"
#include "resources/runtime/resource_sources.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/plain_text/plain_text.h"
#include "ui/text/word_text.h"

namespace brisknot::online {
namespace {

using account::AccountState;
using words::MessageId;

constexpr int kWidth = 568;
constexpr int kLabelWidth = 260;
constexpr int kRowHeight = 30;
constexpr int kEditionSide = 48;
constexpr MessageId kLabels[MyResultsTab::kRows] = {
    MessageId::AccountGame, MessageId::AccountPlayer, MessageId::Rating,   MessageId::PlaceLabel,
    MessageId::PlayedGames, MessageId::MyBestScore,   MessageId::PlayedCycles, MessageId::CurrentDeal,
    MessageId::CurrentScoreLabel};

QLabel* AddTitle(QWidget* tab, MessageId text) {
  auto* title = new QLabel(ui::WordText(text), tab);
  title->setGeometry(8, 8, kWidth - 16, 30);
  title->setAlignment(Qt::AlignCenter);
  title->setFont(ui::FittedFont(ui::SerifRoleFont(20, true), title->text(), title->width()));
  return title;
}

QPushButton* AddRefresh(QWidget* tab, const char* name, int y) {
  auto* refresh = new QPushButton(ui::WordText(MessageId::Refresh), tab);
  refresh->setObjectName(name);
  refresh->setGeometry(8, y, 160, 30);
  return refresh;
}

}  // namespace

MyResultsTab::MyResultsTab(AccountWindowHost& host, QWidget* parent) : QWidget(parent), host_(host) {
  setObjectName("MyResultsTab");
  AddTitle(this, MessageId::InformationAboutYourGames)->setObjectName("MyResultsTitle");
  for (int row = 0; row < kRows; ++row) {
    const int y = 50 + row * kRowHeight;
    auto* label = new QLabel(ui::WordText(kLabels[row]) + ":", this);
    label->setGeometry(8, y, kLabelWidth, 26);
    label->setAlignment(Qt::AlignVCenter | Qt::AlignRight);
    label->setFont(ui::FittedFont(ui::SerifRoleFont(16), label->text(), kLabelWidth));
    values_[row] = ui::PlainLabel(this);  // a nick as the club sent it, never markup
    values_[row]->setObjectName(QString("MyResultsValue%1").arg(row + 1));
    values_[row]->setGeometry(kLabelWidth + 20, y, kWidth - kLabelWidth - 28, 26);
    values_[row]->setFont(ui::SerifRoleFont(16, true));
  }
  // The editions whose games the record counts flank the title.
  const std::pair<const char*, int> editions[] = {{"Windows", 8}, {"Android", kWidth - 8 - kEditionSide}};
  for (const auto& [picture, left] : editions) {
    auto* edition = new QLabel(this);
    edition->setObjectName(QString("MyResults") + picture);
    edition->setPixmap(QPixmap::fromImage(resources::DecodePicture(*host_.design.sources.builtIn, picture)));
    edition->setGeometry(left, 0, kEditionSide, kEditionSide);
  }
  refresh_ = AddRefresh(this, "MyResultsRefresh", 60 + kRows * kRowHeight);
  connect(refresh_, &QPushButton::clicked, this, [this] {
    Reload();
    Refresh();
  });
}

void MyResultsTab::Reload() { standing_ = host_.desk.ReadGameStanding(); }

void MyResultsTab::Refresh() {
  const bool loggedIn = host_.desk.state() != AccountState::kLoggedOut;
  refresh_->setEnabled(loggedIn);
  values_[0]->setText(ui::WordText(MessageId::GameTitle));
  if (!loggedIn || !standing_) {
    for (int row = 1; row < kRows; ++row) values_[row]->setText(ui::WordText(MessageId::NoConnect));
    return;
  }
  const GameStanding& s = *standing_;
  const QString texts[kRows - 1] = {
      host_.desk.user().nick,
      RatingText(s.rating),
      s.place ? QString::number(*s.place) : ui::WordText(MessageId::NoConnect),
      QString::number(s.kon),
      QString::number(s.best),
      QString::number(s.sessions),
      QString::number(s.konL),
      QString::number(s.score)};
  for (int row = 1; row < kRows; ++row) values_[row]->setText(texts[row - 1]);
}

QStringList MyResultsTab::values() const {
  QStringList texts;
  for (const QLabel* value : values_) texts << value->text();
  return texts;
}

RatingTopTab::RatingTopTab(AccountWindowHost& host, QWidget* parent)
    : QWidget(parent), host_(host), list_(new StandingsList(this)) {
  setObjectName("RatingTopTab");
  AddTitle(this, MessageId::TopTenRatedPlayers)->setObjectName("RatingTopTitle");
  const int columnsY = 44;
  list_->setObjectName("RatingTopList");
  list_->setGeometry(8, columnsY + 28, kWidth - 16, 10 * StandingsList::kRowHeight);
  using Column = StandingsList::Column;
  const std::pair<QString, Column> columns[] = {{QString::fromUtf8("\u2116"), Column::kPlace},
                                                {ui::WordText(MessageId::Nick), Column::kNick},
                                                {ui::WordText(MessageId::City), Column::kHome},
                                                {ui::WordText(MessageId::Rating), Column::kValue}};
  for (const auto& [text, column] : columns) {
    const auto [left, width] = list_->ColumnSpan(column);
    auto* caption = new QLabel(text, this);
    caption->setGeometry(list_->x() + left, columnsY, width, 24);
    caption->setAlignment(column == Column::kNick || column == Column::kHome ? Qt::AlignLeft | Qt::AlignVCenter
                                                                               : Qt::AlignRight | Qt::AlignVCenter);
    caption->setFont(ui::FittedFont(ui::SerifRoleFont(15, true), text, width));
  }
  auto* refresh = AddRefresh(this, "RatingTopRefresh", columnsY + 36 + 10 * StandingsList::kRowHeight);
  connect(refresh, &QPushButton::clicked, this, [this] { Show(host_.desk.ReadRatingTop()); });
}

void RatingTopTab::Show(const std::optional<std::vector<RatedPlayer>>& list) {
  if (!list) return list_->ShowMessage(ui::WordText(MessageId::NoConnect));
  std::vector<StandingRow> rows;
  for (const RatedPlayer& player : *list) {
    rows.push_back({static_cast<long long>(rows.size()) + 1, ParseCountryCode(player.country), player.sex,
                    player.nick, player.city, RatingText(player.rating)});
  }
  list_->Show(std::move(rows));
}

}  // namespace brisknot::online
