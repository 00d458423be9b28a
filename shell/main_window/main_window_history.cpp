/*
 * Appends each finished match to the game history folder, tagged by the kind of play, and shows an
 * error over the window when the record cannot be written.
 */
#include "history/files/history_folder.h"
#include "shell/main_window/main_window.h"
#include "shell/matches/match_history.h"

// The game history: each finished match appended.
namespace brisknot::shell {

void TForm1::AddToHistory(double ratingAfter) {
  // The first case that holds wins: a tournament match counts as tournament even on the rated
  // slot, and a rated match counts as account even with network play on.
  const auto type = match_->game().state().mode.tournament ? history::GameType::kTournament
                    : match_->seated().slot == kRatedSlot   ? history::GameType::kAccount
                    : settings().networkPlay                ? history::GameType::kNetwork
                                                            : history::GameType::kLocal;
  const history::HistoryRecord record =
      FinishedMatchRecord(match_->game().state(), match_->seated().name, ratingAfter, type, QDateTime::currentDateTime());
  // A failed write only shows the error and returns normally, so EndMatch still goes on to its
  // reports and the menu.
  if (!history::AppendHistoryRecord(context_.programFolder / kHistoryFolderName, record).written)
    context_.dialogs.ShowError(this, QStringLiteral("Cann`t save history!"));
}

}  // namespace brisknot::shell
