#include "online/stat_window/stat_window.h"

#include <QLabel>

#include "online/statistics/like_report.h"
#include "online/statistics/match_report.h"
#include "online/validation/field_check.h"
#include "platform/codepage.h"
#include "ui/click_effect/click_effect.h"
#include "ui/button/qel_cards_button.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/plain_text/plain_text.h"
#include "ui/text/word_text.h"

namespace brisknot::statistics {
namespace {

using words::MessageId;

constexpr int kWidth = 420;
constexpr int kNameWidth = 248;
constexpr int kValueWidth = 148;
constexpr int kRowHeight = 24;
constexpr int kInset = 5;
constexpr int kNickLength = 12;
constexpr int kLikesRow = 2;
constexpr int kLastLikeRow = 3;
// The decorated look's columns and rows, over its background.
constexpr int kDecoratedNameX = 40;
constexpr int kDecoratedValueX = 230;
constexpr std::array<int, 10> kDecoratedRows{161, 185, 209, 233, 257, 282, 307, 332, 357, 382};
const QColor kGold(200, 175, 50);
const ui::DesignPictures kPictures{"WorldStats", "GFormStat", "GFormStat", "GIcon48Stat", {78, 30}};

constexpr std::array<MessageId, 10> kNames{
    MessageId::NumberOfStarts,     MessageId::NumberOfUniqueStarts, MessageId::Likes,
    MessageId::LastLike,           MessageId::GamesPlayedWithPc,    MessageId::CyclesPlayedWithPc,
    MessageId::PeopleWinsVsPc,     MessageId::PeopleLossesVsPc,     MessageId::GamesPlayedNet,
    MessageId::GamesPlayedOnline};

QString RowColour(int row) {
  if (row < 2) return QStringLiteral("#FFCCCC");
  if (row < 4) return QStringLiteral("#CCFFCC");
  return QStringLiteral("#CCCCFF");
}

// The note names this version wherever the sentence puts the number.
QString VersionNote() {
  QString note = ui::WordText(MessageId::StatisticSinceVersion);
  const qsizetype at = note.lastIndexOf(QStringLiteral("5.2"));
  if (at >= 0) note.replace(at, 3, QStringLiteral("5.7"));
  return note;
}

QLabel* Cell(QWidget* parent, const QString& text, Qt::Alignment align) {
  auto* cell = ui::PlainLabel(parent, text);  // the last like names a member
  cell->setAlignment(align | Qt::AlignTop);
  return cell;
}

}  // namespace

StatRows StatisticsRows(const club::StatsRead& read) {
  StatRows rows;
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].first = ui::WordText(kNames[i]);
  if (!read.ok) {
    rows[0].second = ui::WordText(MessageId::NoConnect);
    return rows;
  }
  const club::TQelStat& s = read.stat;
  const std::array<long long, 10> numbers{s.Stat1, s.Stat2, s.Stat3, 0, s.StatX[0], s.StatX[1],
                                          s.StatX[2], s.StatX[3], s.StatX[4], s.StatX[5]};
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].second = QString::number(numbers[i]);
  rows[kLastLikeRow].second = QString::fromStdString(platform::Cp1251ToUtf8(s.Stat4));
  return rows;
}

TFStat::TFStat(StatWindowHost host, QWidget* parent)
    : QDialog(parent), host_(std::move(host)), grid_(new QLabel(this)) {
  setObjectName("TFStat");
  resize(kWidth, 420);
  read_ = club::ReadStats(host_.link, kStatisticsGid);
  rows_ = StatisticsRows(read_);
  like_ = ui::MakeDialogButton(this, "StatLike", MessageId::ILikeThisGame, QRect(), Qt::yellow);
  auto* ok = ui::MakeDialogButton(this, "StatOk", MessageId::Ok, QRect(), Qt::yellow);
  ui::ClickEffectFirst({like_, ok}, host_.design.store, host_.design.sources);
  like_->setEnabled(!host_.design.store.Get().likeSent);
  ok->setDefault(true);
  connect(like_, &QPushButton::clicked, this, &TFStat::SendLike);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  const ui::WindowLook look = ui::WearWindowDesign(*this, ui::WordText(MessageId::Statistics), kPictures,
                                                   host_.design, 0);
  decorated_ = look == ui::WindowLook::kPurple;
  PlaceControls(decorated_ ? kDecoratedRows[0] : ui::HeaderHeight(look) + 12, decorated_);
}

void TFStat::PlaceControls(int top, bool decorated) {
  grid_->setObjectName("StatGrid");
  const int left = (kWidth - kNameWidth - kValueWidth) / 2;
  const int gridBottom = decorated ? kDecoratedRows.back() + kRowHeight : top + 10 * kRowHeight;
  grid_->setGeometry(left, top, kNameWidth + kValueWidth, gridBottom - top);
  ShowRows();
  auto* note = new QLabel(VersionNote(), this);
  note->setObjectName("StatNote");
  note->setAlignment(Qt::AlignCenter);
  note->setGeometry(kInset, gridBottom + 6, kWidth - 2 * kInset, 30);
  note->setFont(ui::FittedFont(ui::DecorativeRoleFont(22), note->text(), note->width()));
  QPalette palette = note->palette();
  palette.setColor(QPalette::WindowText, decorated ? kGold : QColor(Qt::red));
  note->setPalette(palette);
  const int buttonsTop = gridBottom + 44;
  like_->setGeometry(left, buttonsTop, 250, 32);
  findChild<QWidget*>("StatOk")->setGeometry(left + kNameWidth + kValueWidth - 120, buttonsTop, 120, 32);
  like_->setFont(ui::FittedFont(like_->font(), like_->text(), like_->width() - 12));
  setFixedSize(kWidth, buttonsTop + 44);
}

// The plain looks draw a grid of shaded cells; the decorated one two gold columns.
void TFStat::ShowRows() {
  qDeleteAll(grid_->findChildren<QLabel*>(Qt::FindDirectChildrenOnly));
  const QFont font = ui::DecorativeRoleFont(18);
  for (int row = 0; row < int(rows_.size()); ++row) {
    const auto& [name, value] = rows_[std::size_t(row)];
    QLabel* nameCell = Cell(grid_, decorated_ ? name + ":" : name, Qt::AlignLeft);
    QLabel* valueCell = Cell(grid_, value, decorated_ ? Qt::AlignLeft : Qt::AlignRight);
    nameCell->setObjectName(QStringLiteral("StatName%1").arg(row + 1));
    valueCell->setObjectName(QStringLiteral("StatValue%1").arg(row + 1));
    if (decorated_) {
      const int y = kDecoratedRows[std::size_t(row)] - kDecoratedRows[0];
      nameCell->setGeometry(kDecoratedNameX - grid_->x(), y, kDecoratedValueX - kDecoratedNameX - 4, kRowHeight);
      const int valueLeft = kDecoratedValueX - grid_->x();
      valueCell->setGeometry(valueLeft, y, grid_->width() - valueLeft, kRowHeight);
    } else {
      nameCell->setGeometry(0, row * kRowHeight, kNameWidth, kRowHeight);
      valueCell->setGeometry(kNameWidth, row * kRowHeight, kValueWidth, kRowHeight);
    }
    for (QLabel* cell : {nameCell, valueCell}) {
      cell->setFont(ui::FittedFont(font, cell->text(), cell->width() - 2 * kInset - 6));
      cell->setStyleSheet(
          decorated_ ? QStringLiteral("QLabel { color: %1; background: transparent; }").arg(kGold.name())
                     : QStringLiteral("QLabel { color: #000080; border: 1px solid #808080; padding: 0 %1px;"
                                      " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %2, stop:1 white); }")
                           .arg(kInset)
                           .arg(RowColour(row)));
      cell->show();
    }
  }
}

void TFStat::SendLike() {
  settings::SettingsStore& store = host_.design.store;
  const std::string before = store.Get().nick;
  if (NeedsNickForLike(store.Get())) {
    QString nick = QString::fromStdString(store.Get().nick);
    do {
      const std::optional<QString> typed = host_.askNick(this, nick);
      if (!typed) return;
      nick = typed->left(kNickLength);
    } while (!online::IsValid(online::ValidateField(nick, online::FieldKind::kNick)));
    store.Change([&nick](settings::Settings& s) { s.nick = nick.toStdString(); });
  }
  if (!SendTheLike(host_.link, store)) {
    // A like the club did not take changes nothing, the name asked for it included.
    store.Change([&before](settings::Settings& s) { s.nick = before; });
    return;
  }
  like_->setEnabled(false);
  if (read_.ok) rows_[kLikesRow].second = QString::number(++read_.stat.Stat3);
  rows_[kLastLikeRow].second = QString::fromStdString(store.Get().nick);
  ShowRows();
  host_.writeSettings();
}

}  // namespace brisknot::statistics
