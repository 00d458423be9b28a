#pragma once

#include <QDialog>

#include <filesystem>
#include <vector>

#include "history/files/history_folder.h"
#include "ui/window_design/window_design.h"

class QListWidget;
class QTableWidget;

namespace brisknot::history {

// "History of games": the sound history files at the left, the matches of
// the chosen one in a grid at the right.
class TFHistory : public QDialog {
 public:
  // `folder` holds the history files; `previousNumber` is the file chosen the
  // last time the window was open in this run (0 at the first opening).
  explicit TFHistory(const ui::DesignHost& host, std::filesystem::path folder = {}, int previousNumber = 0,
                     QWidget* parent = nullptr);

  // The number of the file shown, 0 when there is none.
  int shownNumber() const { return shownNumber_; }

 private:
  void FillFileList(int previousNumber);
  void ShowFile(int row);

  std::vector<HistoryFileEntry> files_;
  QListWidget* list_;
  QTableWidget* grid_;
  int shownNumber_ = 0;
};

}  // namespace brisknot::history
