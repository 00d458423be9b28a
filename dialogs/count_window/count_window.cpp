#include "dialogs/count_window/count_window.h"

#include <QLabel>
#include <QPainter>

#include <array>

#include "dialogs/dialog_parts/dialog_animation.h"
#include "dialogs/dialog_parts/painted_area.h"
#include "ui/click_effect/click_effect.h"
#include "ui/button/qel_cards_button.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"

namespace brisknot::dialogs {
namespace {

using words::MessageId;

const ui::DesignPictures kPictures{"CountInfo", "GFormCount", "GFormCount", "GIcon48Opt"};
constexpr int kWidth = 420;
constexpr int kLabelLeft = 20;
constexpr int kLabelWidth = 272;
constexpr int kValueLeft = 300;
constexpr int kValueWidth = 110;
constexpr int kValueHeight = 25;  // the closest two values stand 25 apart
constexpr int kGenCountStill = 14;
constexpr QSize kEmblemSize(60, 75);
constexpr QSize kOkSize(120, 30);
const QColor kMaroon(0x80, 0x00, 0x00);

struct Pair {
  MessageId label;
  std::string TCount::*value;
};

constexpr std::array<Pair, 7> kPairs{{
    {MessageId::TotalGames, &TCount::KonAll},
    {MessageId::RoundNumberInCycle, &TCount::KonCur},
    {MessageId::InitialScore, &TCount::ScoBeg},
    {MessageId::CurrentScore, &TCount::ScoCur},
    {MessageId::TotalScore, &TCount::ScoAll},
    {MessageId::InitialRating, &TCount::ReiBeg},
    {MessageId::CurrentRating, &TCount::ReiCur},
}};

// Where the texts stand: the plain looks share one column, moved down under
// a taller header; the decorated look has its own.
struct Rows {
  int heading;
  std::array<int, 7> labels, values;
};

Rows RowsOf(ui::WindowLook look) {
  if (look == ui::WindowLook::kPurple)
    return {120, {158, 180, 219, 248, 279, 309, 339}, {155, 185, 215, 245, 275, 305, 335}};
  Rows rows{120, {155, 180, 220, 245, 270, 295, 320}, {152, 181, 217, 242, 267, 292, 317}};
  const int down = look == ui::WindowLook::kConcise ? 0 : look == ui::WindowLook::kAristocratic ? 15 : 50;
  rows.heading += down;
  for (int& top : rows.labels) top += down;
  for (int& top : rows.values) top += down;
  return rows;
}

int CountHeight(ui::WindowLook look) {
  switch (look) {
    case ui::WindowLook::kConcise:
      return 510;
    case ui::WindowLook::kAristocratic:
      return 525;
    case ui::WindowLook::kRibbons:
      return 560;
    case ui::WindowLook::kPurple:
      break;
  }
  return 500;
}

QLabel* AddText(QWidget* parent, const QString& name, const QString& text, QFont font, const QRect& place,
                const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(ui::FittedFont(font, text, place.width()));
  label->setGeometry(place);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

// The club emblems of the kind of match.
QStringList EmblemsOf(const CountFacts& facts, bool decorated) {
  const QString stem = decorated ? "Gif" : "GClub";
  switch (facts.kind) {
    case CountedMatch::kAccount:
      return {stem + "A", stem + "B"};
    case CountedMatch::kTournament:
      return {stem + "E"};
    case CountedMatch::kClub:
      break;
  }
  if (facts.network) return {stem + "G"};
  return {stem + "C", stem + "F"};
}

QPoint AccountAt(ui::WindowLook look) {
  switch (look) {
    case ui::WindowLook::kConcise:
      return {4, 12};  // left of the title plaque
    case ui::WindowLook::kAristocratic:
      return {25, 7};
    case ui::WindowLook::kRibbons:
      return {0, 25};
    case ui::WindowLook::kPurple:
      break;
  }
  return {356, 34};  // beside the decorated title, clear of it
}

}  // namespace

TFormCount::TFormCount(const CountFacts& facts, const ui::DesignHost& host, QWidget* parent) : QDialog(parent) {
  setObjectName("TFormCount");
  resize(kWidth, 500);
  auto* ok = ui::MakeDialogButton(this, "CountOk", MessageId::Ok, QRect(), Qt::white);
  ok->setFont(ui::DecorativeRoleFont(20));
  ui::ClickEffectFirst({ok}, host.store, host.sources);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  ok->setDefault(true);
  const QString caption = ui::WordText(MessageId::ScoreInfoPlayer) + ":  " + facts.player;
  // The ribbon reads "INFO"; the caption names the player.
  look_ = ui::WearWindowDesign(*this, ui::WordText(MessageId::InfoHeader), kPictures, host);
  setWindowTitle(caption);
  const bool decorated = look_ == ui::WindowLook::kPurple;
  setFixedSize(kWidth, CountHeight(look_));
  const Rows rows = RowsOf(look_);
  const QColor ink = decorated ? QColor(Qt::yellow) : kMaroon;

  if (!decorated) {
    // The scroll the lines are written on.
    const QImage scroll = resources::DecodePicture(*host.sources.builtIn, "GSvitok");
    auto* panel = new PaintedArea([scroll](QPainter& painter) { painter.drawImage(painter.window(), scroll); }, this);
    panel->setObjectName("CountScroll");
    // From above the heading to below the animations, the rolls clear of the texts.
    const int top = rows.heading - 36;
    panel->setGeometry(5, top, kWidth - 10, rows.labels.back() + 124 - top);
  }
  AddText(this, "CountHeading", ui::WordText(MessageId::InformationAboutGame), ui::SerifRoleFont(20),
          QRect(10, rows.heading, kWidth - 20, 26), ink);
  for (std::size_t i = 0; i < kPairs.size(); ++i) {
    // "The initial score:" is written in the hand of the club's notes.
    QFont labelFont = ui::SerifRoleFont(16);
    if (kPairs[i].label == MessageId::InitialScore) labelFont.setFamily("Comic Sans MS");
    AddText(this, QString("CountLabel%1").arg(i + 1), ui::WordText(kPairs[i].label), labelFont,
            QRect(kLabelLeft, rows.labels[i], kLabelWidth, 22), decorated ? ink : QColor(Qt::black));
    AddText(this, QString("CountValue%1").arg(i + 1), QString::fromStdString(facts.count.*kPairs[i].value),
            ui::SerifRoleFont(24), QRect(kValueLeft, rows.values[i], kValueWidth, kValueHeight), ink);
  }

  const int animationsTop = rows.labels.back() + 30;
  const bool animated = host.store.Get().animatedPictures;
  auto* counter = new DialogAnimation(DialogGif("GGenCount", false, host.sources), {animated, 0, kGenCountStill}, this);
  counter->setObjectName("CountAnimation");
  counter->setGeometry(160, animationsTop, 100, 90);
  // The emblems always run in the plain looks, in the decorated one as the setting says.
  const QStringList emblems = EmblemsOf(facts, decorated);
  const int emblemLefts[] = {40, 320};
  for (int i = 0; i < emblems.size(); ++i) {
    auto* emblem = new DialogAnimation(DialogGif(emblems[i], decorated, host.sources), {animated || !decorated}, this);
    emblem->setObjectName(emblems[i]);
    emblem->setGeometry(QRect(QPoint(emblemLefts[i], animationsTop + 10), kEmblemSize));
  }

  const QImage account = resources::DecodePicture(*host.sources.builtIn, "Account48");
  const QImage lamp = resources::DecodePicture(*host.sources.builtIn, account::AccountLampPicture(facts.accountState));
  auto* state = new PaintedArea(
      [account, lamp](QPainter& painter) {
        painter.drawImage(QRect(0, 0, 24, 24), account);
        painter.drawImage(24, 0, lamp);
      },
      this);
  state->setObjectName("CountAccountLamp");
  state->setGeometry(QRect(AccountAt(look_), QSize(48, 24)));
  ok->setGeometry(QRect(QPoint((kWidth - kOkSize.width()) / 2, height() - kOkSize.height() - 5), kOkSize));
}

}  // namespace brisknot::dialogs
