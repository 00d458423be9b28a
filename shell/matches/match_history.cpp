/*
 * Turns a finished match's state and end time into a history line, and opens the history window
 * modally.
 */
#include "shell/matches/match_history.h"

#include "history/history_window/history_window.h"

namespace brisknot::shell {

history::HistoryRecord FinishedMatchRecord(const engine::DealState& state, const std::string& playerName,
                                           double ratingAfter, history::GameType type, const QDateTime& ended) {
  history::HistoryRecord record;
  record.hour = ended.time().hour();
  record.minute = ended.time().minute();
  record.day = ended.date().day();
  record.month = ended.date().month();
  record.year = ended.date().year();
  record.names = playerName;
  // Only a game that is not local and has a known opponent gets the second name: "Ann" and "Bob"
  // give "Ann/Bob", while a local game gives just "Ann".
  if (type != history::GameType::kLocal && !state.opponent_name.empty()) record.names += "/" + state.opponent_name;
  record.deals = state.deal_counter;
  record.score = state.match_difference;
  record.rating = ratingAfter;
  record.type = type;
  return record;
}

void OpenHistory(QWidget& parent, const ui::DesignHost& host, const std::filesystem::path& programFolder,
                 int& shownNumber) {
  history::TFHistory window(host, programFolder / kHistoryFolderName, shownNumber, &parent);
  window.exec();
  // A window reporting 0 leaves the remembered number as it was.
  if (window.shownNumber() != 0) shownNumber = window.shownNumber();
}

}  // namespace brisknot::shell
