#pragma once

#include <QDialog>

#include <vector>

#include "dialogs/other_games/card_games.h"
#include "ui/window_design/window_design.h"

class QLabel;
class QListWidget;

namespace brisknot::dialogs {

// The card games installed on this computer, in the window design; a click
// on one starts it and closes the window. Without any, a line says so.
class TFormOtherGames : public QDialog {
 public:
  TFormOtherGames(const ui::DesignHost& host, std::vector<CardGame> games, QWidget* parent = nullptr);

 private:
  void Start(int row);

  std::vector<CardGame> games_;
  QListWidget* list_;
  QLabel* status_;
};

}  // namespace brisknot::dialogs
