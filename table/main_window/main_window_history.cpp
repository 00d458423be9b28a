#include "history/files/history_folder.h"
#include "table/main_window/main_window.h"
#include "table/main_window/match_history.h"

// The game history: each finished match appended, the window from the menu.
namespace brisknot::main_window {

void TForm1::AddToHistory(double ratingAfter) {
  const auto type = match_->game().state().mode.tournament ? history::GameType::kTournament
                    : settings().networkPlay                ? history::GameType::kNetwork
                                                            : history::GameType::kLocal;
  const history::HistoryRecord record =
      FinishedMatchRecord(match_->game().state(), match_->seated().name, ratingAfter, type, QDateTime::currentDateTime());
  if (!history::AppendHistoryRecord(programFolder_ / kHistoryFolderName, record).written)
    dialogs_.ShowError(this, QStringLiteral("Cann`t save history!"));
}

void TForm1::ShowHistory() {
  sounds_.PlayEffect("WOpenFo");
  TouchEffect();
  OpenHistory(*this, ui::DesignHost{store_, sources_, NoticeOverWindow()}, programFolder_, historyShown_);
}

}  // namespace brisknot::main_window
