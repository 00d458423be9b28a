/*
 * Builds a dialog that lists the given card games and starts the one the player picks. The
 * constructor makes the OK button and puts on the window design, then lays out beneath the header
 * a list with one item per game in games_ order, so a row number is also an index into games_. A
 * status label either fills the list's place with a "no games" line or sits in a strip above OK
 * for failure messages. Start launches the chosen game, closing the dialog on success and
 * otherwise showing a failure line while the dialog stays open.
 */
#include "dialogs/other_games/other_games_window.h"

#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QListWidget>

#include "ui/button/qel_cards_button.h"
#include "ui/click_effect/click_effect.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"

namespace brisknot::dialogs {
namespace {

using words::MessageId;

constexpr int kWidth = 460;
constexpr int kMargin = 12;
constexpr int kIconPixels = 32;
const ui::DesignPictures kPictures{"OtherGames", "GFormOtherGames", "GFormOtherGames", "GIcon48Opt"};

// An absolute path is loaded as a picture file; anything else is looked up as a theme icon name.
QIcon GameIcon(const QString& icon) {
  return QFileInfo(icon).isAbsolute() ? QIcon(icon) : QIcon::fromTheme(icon);
}

}  // namespace

TFormOtherGames::TFormOtherGames(const ui::DesignHost& host, std::vector<CardGame> games, QWidget* parent)
    : QDialog(parent), games_(std::move(games)) {
  setObjectName("TFormOtherGames");
  resize(kWidth, 400);
  auto* ok = ui::MakeDialogButton(this, "OtherGamesOk", MessageId::Ok, QRect(), Qt::white);
  ui::ClickEffectFirst({ok}, host.store, host.sources);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  const ui::WindowLook look = ui::WearWindowDesign(*this, ui::WordText(MessageId::OtherCardGames), kPictures, host);
  const int top = ui::HeaderHeight(look) + 8;
  const int inner = kWidth - 2 * kMargin;
  // Read after the design is worn, which may change the height. The strip's top leaves 44 px for
  // OK at the bottom, an 8 px gap and 40 px for the label; at a height of 400 it starts at 308.
  const int statusTop = height() - 44 - 8 - 40;

  list_ = new QListWidget(this);
  list_->setObjectName("OtherGamesList");
  list_->setIconSize(QSize(kIconPixels, kIconPixels));
  list_->setFont(ui::SerifRoleFont(16));
  list_->setGeometry(kMargin, top, inner, statusTop - top - 4);
  // Items are added in games_ order, which is what lets Start index games_ by row.
  for (const CardGame& game : games_) new QListWidgetItem(GameIcon(game.icon), game.name, list_);
  list_->setVisible(!games_.empty());
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Start(list_->row(item)); });
  connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Start(list_->row(item)); });

  status_ = new QLabel(this);
  status_->setObjectName("OtherGamesStatus");
  status_->setWordWrap(true);
  status_->setAlignment(Qt::AlignCenter);
  status_->setFont(ui::SerifRoleFont(15));
  if (games_.empty()) {
    status_->setText(ui::WordText(MessageId::NoOtherCardGames));
    status_->setGeometry(kMargin, top, inner, statusTop - top);
  } else {
    status_->setGeometry(kMargin, statusTop, inner, 40);
  }
  ok->setGeometry((kWidth - 100) / 2, height() - 44, 100, 32);
  ok->setDefault(true);
}

void TFormOtherGames::Start(int row) {
  // Guards against rows outside the list, such as -1 from an item the list does not hold.
  if (row < 0 || row >= int(games_.size())) return;
  if (StartCardGame(games_[size_t(row)])) {
    accept();
    return;
  }
  status_->setText(ui::WordText(MessageId::CardGameNotStarted));
}

}  // namespace brisknot::dialogs
