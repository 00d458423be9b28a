#pragma once

#include <QListWidget>
#include <QPushButton>

#include "dialogs/other_games/other_games_window.h"
#include "dialogs/support_window/support_window.h"

namespace brisknot::text_fit {

// The card games found here, the first a long name.
class OtherGamesForFit : public dialogs::TFormOtherGames {
 public:
  explicit OtherGamesForFit(const ui::DesignHost& design)
      : TFormOtherGames(design, {{"Aisleriot Solitaire: Klondike and Freecell", "", "true", {}, {}},
                                 {"Hearts", "", "true", {}, {}}}) {}
};

class NoOtherGamesForFit : public dialogs::TFormOtherGames {
 public:
  explicit NoOtherGamesForFit(const ui::DesignHost& design) : TFormOtherGames(design, {}) {}
};

// After a click on a game whose program has gone: the window says so.
class OtherGameNotStartedForFit : public dialogs::TFormOtherGames {
 public:
  explicit OtherGameNotStartedForFit(const ui::DesignHost& design)
      : TFormOtherGames(design, {{"Hearts", "", "/nonexistent/hearts", {}, {}}}) {
    auto* list = findChild<QListWidget*>("OtherGamesList");
    Q_EMIT list->itemClicked(list->item(0));
  }
};

// After the facts were copied: the window says where they went.
class SupportCopiedForFit : public dialogs::TFormSupport {
 public:
  explicit SupportCopiedForFit(const ui::DesignHost& design) : TFormSupport(design) {
    findChild<QPushButton*>("SupportCopy")->click();
  }
};

}  // namespace brisknot::text_fit
