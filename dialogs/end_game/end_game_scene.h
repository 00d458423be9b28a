#pragma once

// What the end-of-cycle window shows for a completed cycle: the sound, the
// result animation, the four text rows, the medal and the reward. Decided
// here, drawn by TFormEndGame.

#include <QColor>
#include <QPoint>
#include <QString>

#include <array>
#include <optional>

namespace brisknot::dialogs {

enum class CycleKind {
  kComputer,  // a club cycle against the computer
  kNetwork,   // a club cycle over the LAN
  kAccount,   // a rated cycle of the account
};

struct CycleOutcome {
  CycleKind kind = CycleKind::kComputer;
  long long place = 0;   // 1 to 10 in the top ten; 0 outside it (an account's place may pass 10)
  long long result = 0;  // the cycle's general score
  int reward = 0;        // account cycles: Qels credited, -1 when the crediting failed
};

struct SceneText {
  QString text;
  int pixels = 0;  // absolute, not scaled
  QColor colour;
  int top = 0;  // in the result picture
};

// The result animation: played once and held on `stopFrame`, or looped;
// with animations off it stands on `stillFrame`. Frames count from 1.
struct SceneAnimation {
  QString name;
  int stopFrame = 0;  // 0: loops
  int stillFrame = 1;
};

struct SceneReward {
  SceneText line;    // "You get 25 Qels!!!"
  SceneText amount;  // the number, drawn with a shadow
  int amountLeft = 0, amountRight = 0;  // the room the number is centred in
  QPoint coin, coinStack;               // "GQels128", "GQelsT128"
  int coinSide = 128;                   // smaller on the decorated look's lower band
};

struct EndGameScene {
  const char* sound = "";
  SceneAnimation animation;
  std::array<SceneText, 4> rows;
  int rowsLeft = 0, rowsRight = 0;  // the room every row is centred in
  int medalPlace = 0;  // the place on the medal, 1 to 10; 0 outside the top ten
  QPoint medalAt;
  std::optional<SceneReward> reward;
  QString emblem;       // the club's animated emblem
  bool accountBadge = false;  // "Account48" at 32 x 32
  QPoint accountBadgeAt;
};

EndGameScene ComposeEndGame(const CycleOutcome& outcome, bool decorated);

}  // namespace brisknot::dialogs
