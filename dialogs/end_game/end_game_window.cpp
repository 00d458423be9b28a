#include "dialogs/end_game/end_game_window.h"

#include <QFrame>
#include <QPainter>

#include "dialogs/dialog_parts/dialog_animation.h"
#include "dialogs/dialog_parts/painted_area.h"
#include "online/standings/medal_picture.h"
#include "ui/click_effect/click_effect.h"
#include "ui/button/qel_cards_button.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"
#include "ui/text_drawing/text_drawing.h"

namespace brisknot::dialogs {
namespace {

using words::MessageId;

const ui::DesignPictures kPictures{"EndGame", "GFormEndG", "GFormEndG", "GIcon48Opt"};
constexpr QSize kAnimationSize(100, 200);
constexpr QSize kEmblemSize(60, 75);
constexpr QSize kOkSize(120, 30);

struct Layout {
  QSize client;
  QRect result;  // the picture with the rows
  QPoint emblem, animation;
  int okTop;
};

Layout LayoutOf(ui::WindowLook look) {
  switch (look) {
    case ui::WindowLook::kConcise:
      return {{560, 690}, {5, 75, 450, 570}, {335, 480}, {455, 220}, 655};
    case ui::WindowLook::kAristocratic:
      return {{560, 705}, {5, 90, 450, 570}, {335, 495}, {455, 240}, 670};
    case ui::WindowLook::kRibbons:
      return {{560, 760}, {5, 145, 450, 570}, {335, 550}, {455, 280}, 725};
    case ui::WindowLook::kPurple:
      break;
  }
  return {{620, 720}, {110, 160, 400, 360}, {527, 42}, {517, 260}, 683};
}

const QRect kStrip(10, 525, 600, 150);  // the decorated look's lower band

void DrawRow(QPainter& painter, const SceneText& row, int left, int right) {
  painter.setFont(ui::FittedFont(ui::SerifRoleFont(row.pixels), row.text, right - left));
  painter.setPen(row.colour);
  ui::DrawCentred(painter, left, right, row.top, row.text);
}

}  // namespace

TFormEndGame::TFormEndGame(const CycleOutcome& outcome, const ui::DesignHost& host, PlayEffect play,
                           QWidget* parent)
    : QDialog(parent), sources_(host.sources), play_(std::move(play)) {
  setObjectName("TFormEndGame");
  resize(560, 690);
  auto* ok = ui::MakeDialogButton(this, "EndGameOk", MessageId::Ok, QRect(), Qt::white);
  ok->setFont(ui::DecorativeRoleFont(20));
  ui::ClickEffectFirst({ok}, host.store, host.sources);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  ok->setDefault(true);
  look_ = ui::WearWindowDesign(*this, ui::WordText(MessageId::CompletionOfGame), kPictures, host);
  const bool decorated = look_ == ui::WindowLook::kPurple;
  scene_ = ComposeEndGame(outcome, decorated);
  const Layout layout = LayoutOf(look_);
  setFixedSize(layout.client);
  ok->setGeometry(QRect(QPoint((layout.client.width() - kOkSize.width()) / 2, layout.okTop), kOkSize));

  auto* result = new PaintedArea([this](QPainter& painter) { DrawResult(painter); }, this);
  result->setObjectName("EndGameResult");
  result->setGeometry(layout.result);
  result->setAutoFillBackground(!decorated);  // the decorated look shows its background through
  if (!decorated) {
    // The plain looks rule the header off from the result.
    auto* rule = new QFrame(this);
    rule->setObjectName("EndGameRule");
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(5, layout.result.top() - 8, layout.client.width() - 10, 2);
  } else {
    auto* strip = new PaintedArea([this](QPainter& painter) { DrawPlaceAndCoins(painter); }, this);
    strip->setObjectName("EndGameStrip");
    strip->setGeometry(kStrip);
  }

  const bool animated = host.store.Get().animatedPictures;
  const SceneAnimation& shown = scene_.animation;
  auto* animation = new DialogAnimation(DialogGif(shown.name, false, sources_),
                                        {animated, shown.stopFrame, shown.stillFrame}, this);
  animation->setObjectName("EndGameAnimation");
  animation->setGeometry(QRect(layout.animation, kAnimationSize));
  // The club's emblem always runs.
  auto* emblem = new DialogAnimation(DialogGif(scene_.emblem, decorated, sources_), {}, this);
  emblem->setObjectName("EndGameEmblem");
  emblem->setGeometry(QRect(layout.emblem, kEmblemSize));
}

void TFormEndGame::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (sounded_) return;
  sounded_ = true;
  play_(scene_.sound);
}

QImage TFormEndGame::Picture(const QString& name) const { return resources::DecodePicture(*sources_.builtIn, name); }

void TFormEndGame::DrawResult(QPainter& painter) const {
  const bool decorated = look_ == ui::WindowLook::kPurple;
  if (!decorated) painter.drawImage(0, 0, Picture("GSvitok"));
  for (const SceneText& row : scene_.rows) DrawRow(painter, row, scene_.rowsLeft, scene_.rowsRight);
  if (scene_.accountBadge) painter.drawImage(QRect(scene_.accountBadgeAt, QSize(32, 32)), Picture("Account48"));
  if (scene_.reward) DrawRow(painter, scene_.reward->line, scene_.rowsLeft, scene_.rowsRight);
  // The decorated look keeps the place and the coins for its lower band.
  if (!decorated) DrawPlaceAndCoins(painter);
}

void TFormEndGame::DrawPlaceAndCoins(QPainter& painter) const {
  if (scene_.medalPlace > 0) painter.drawImage(scene_.medalAt, online::MedalPicture(scene_.medalPlace));
  if (!scene_.reward) return;
  const SceneReward& reward = *scene_.reward;
  const QSize coin(reward.coinSide, reward.coinSide);
  painter.drawImage(QRect(reward.coin, coin), Picture("GQels128"));
  painter.drawImage(QRect(reward.coinStack, coin), Picture("GQelsT128"));
  painter.setFont(ui::SerifRoleFont(reward.amount.pixels));
  ui::DrawShadowed(painter, {ui::TextAnchor::kCentred, reward.amountLeft, reward.amountRight, reward.amount.top},
                   reward.amount.text, reward.amount.colour);
}

}  // namespace brisknot::dialogs
