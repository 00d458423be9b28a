#pragma once

#include <QDialog>
#include <QString>

#include "dialogs/count/score_count.h"
#include "online/account/account_state.h"
#include "ui/window_design/window_design.h"

namespace brisknot::dialogs {

// What the "General score" window is told when it opens.
struct CountFacts {
  TCount count;
  CountedMatch kind = CountedMatch::kClub;
  bool network = false;  // a club match over the LAN
  QString player;        // the member at the table
  account::AccountState accountState = account::AccountState::kLoggedOut;
};

// "Information about game": the seven lines of the general score.
class TFormCount : public QDialog {
 public:
  TFormCount(const CountFacts& facts, const ui::DesignHost& host, QWidget* parent = nullptr);

  ui::WindowLook look() const { return look_; }

 private:
  ui::WindowLook look_;
};

}  // namespace brisknot::dialogs
