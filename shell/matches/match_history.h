#pragma once

// The finished match as the game history keeps it, and the history window
// opened from the menu.

#include <QDateTime>

#include <filesystem>
#include <string>

#include "engine/deal_state.h"
#include "history/files/history_line.h"
#include "ui/window_design/window_design.h"

class QWidget;

namespace brisknot::shell {

inline constexpr const char* kHistoryFolderName = "History";

// The match that just ended: the player's name (Windows-1251), joined by "/"
// with the opponent's in a game of two people, the deals, the match
// difference and the player's club rating after it.
history::HistoryRecord FinishedMatchRecord(const engine::DealState& state, const std::string& playerName,
                                           double ratingAfter, history::GameType type, const QDateTime& ended);

// Opens the history window modally over `parent`; `shownNumber` is the file
// it showed last in this run and becomes the one it shows when closed.
void OpenHistory(QWidget& parent, const ui::DesignHost& host, const std::filesystem::path& programFolder,
                 int& shownNumber);

}  // namespace brisknot::shell
