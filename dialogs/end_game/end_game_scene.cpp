#include "dialogs/end_game/end_game_scene.h"

#include "settings/words/message_id.h"
#include "ui/text/word_text.h"

namespace brisknot::dialogs {
namespace {

using words::MessageId;

const QColor kPurple(0x80, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kGreen200(0, 200, 0);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kYellow(0xFF, 0xFF, 0x00);

enum class Standing { kBest, kGood, kRegrets };

Standing StandingOf(long long place) {
  if (place == 1) return Standing::kBest;
  if (place >= 2 && place <= 10) return Standing::kGood;
  return Standing::kRegrets;
}

MessageId TitleLine(CycleKind kind) {
  switch (kind) {
    case CycleKind::kAccount:
      return MessageId::BecomeVicePresident;
    case CycleKind::kNetwork:
      return MessageId::BecomeBachelor;
    case CycleKind::kComputer:
      break;
  }
  return MessageId::BecomeMaster;
}

QString Emblem(CycleKind kind, bool decorated) {
  const char* letter = kind == CycleKind::kAccount ? "B" : kind == CycleKind::kNetwork ? "G" : "F";
  return QString(decorated ? "Gif" : "GClub") + letter;
}

SceneAnimation AnimationOf(Standing standing) {
  switch (standing) {
    case Standing::kBest:
      return {"GEndBest", 25, 25};
    case Standing::kGood:
      return {"GEndGood", 24, 24};
    case Standing::kRegrets:
      break;
  }
  return {"GEndBads", 0, 3};
}

const char* SoundOf(Standing standing) {
  switch (standing) {
    case Standing::kBest:
      return "WFiBest";
    case Standing::kGood:
      return "WFiGood";
    case Standing::kRegrets:
      break;
  }
  return "WFiBads";
}

// The rows' tops: lower in a plain window, raised to make room for a reward.
std::array<int, 4> RowTops(bool decorated, bool raised) {
  if (raised) return decorated ? std::array{40, 105, 170, 235} : std::array{80, 120, 160, 200};
  return decorated ? std::array{50, 125, 200, 275} : std::array{100, 175, 250, 325};
}

// The line is centred like the rows; the number in a room of its own.
SceneReward RewardOf(int reward, bool decorated) {
  SceneReward scene;
  scene.line = {ui::WordText(MessageId::YouGet) + " " + QString::number(reward) + " " + ui::WordText(MessageId::Qels) +
                    "!!!",
                20, decorated ? kGreen200 : kRed, decorated ? 300 : 360};
  scene.amount = {QString::number(reward), 44, kYellow, decorated ? 50 : 410};
  scene.amountLeft = decorated ? 430 : 161;
  scene.amountRight = decorated ? 558 : 289;
  scene.coin = QPoint(80, decorated ? 45 : 405);
  scene.coinStack = decorated ? QPoint(430, 20) : QPoint(161, 380);
  scene.coinSide = decorated ? 100 : 128;
  return scene;
}

}  // namespace

EndGameScene ComposeEndGame(const CycleOutcome& outcome, bool decorated) {
  const Standing standing = StandingOf(outcome.place);
  const bool account = outcome.kind == CycleKind::kAccount;
  const bool rewarded = account && outcome.reward > 0;
  EndGameScene scene;
  scene.sound = SoundOf(standing);
  scene.animation = AnimationOf(standing);
  scene.rowsLeft = decorated ? 0 : 50;
  scene.rowsRight = 400;

  const QString result = ui::WordText(MessageId::Result) + QString::number(outcome.result);
  const bool regrets = standing == Standing::kRegrets;
  const QColor plainColour = standing == Standing::kBest ? kPurple : standing == Standing::kGood ? kMaroon : kNavy;
  const QColor main = decorated ? kYellow : plainColour;
  const QColor resultColour = !decorated ? kGreen : regrets ? kRed : kGreen200;
  const int small = decorated ? 18 : 20;  // the regrets' long rows
  const int last = decorated ? 20 : 22;
  switch (standing) {
    case Standing::kBest:
      scene.rows = {SceneText{ui::WordText(MessageId::Congratulations), 32, main},
                    SceneText{ui::WordText(MessageId::YourResultBest), 28, main},
                    SceneText{result, 28, resultColour},
                    SceneText{ui::WordText(TitleLine(outcome.kind)), last, main}};
      break;
    case Standing::kGood:
      scene.rows = {SceneText{ui::WordText(MessageId::Congratulations), 32, main},
                    SceneText{ui::WordText(MessageId::GoodResult), 28, main},
                    SceneText{result, 28, resultColour},
                    SceneText{ui::WordText(MessageId::EnteredTopTen), last, main}};
      break;
    case Standing::kRegrets: {
      const QString placed =
          outcome.place > 10 ? result + " ; " + ui::WordText(MessageId::Place) + QString::number(outcome.place) : result;
      scene.rows = {SceneText{ui::WordText(MessageId::OurRegrets), 32, main},
                    SceneText{ui::WordText(MessageId::ResultLeavesToWish), small, main},
                    SceneText{placed, 28, resultColour},
                    SceneText{ui::WordText(MessageId::NotInTopTen), small, main}};
      break;
    }
  }
  const std::array<int, 4> tops = RowTops(decorated, rewarded);
  for (std::size_t i = 0; i < tops.size(); ++i) scene.rows[i].top = tops[i];

  if (!regrets) {
    scene.medalPlace = int(outcome.place);
    scene.medalAt = decorated ? QPoint(248, 27) : QPoint(173, rewarded ? 240 : 370);
  }
  if (rewarded) scene.reward = RewardOf(outcome.reward, decorated);
  scene.emblem = Emblem(outcome.kind, decorated);
  scene.accountBadge = account;
  scene.accountBadgeAt = decorated ? QPoint(328, 15) : QPoint(358, 70);
  return scene;
}

}  // namespace brisknot::dialogs
