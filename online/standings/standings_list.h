#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

#include "online/standings/standing_rows.h"

namespace brisknot::online {

// The small picture of a player's sex in the lists, from the built-in set.
QImage SexPicture(char sex);

// A standings list drawn row under row in the window's colours, or one
// line saying why it is empty ("No Connect").
class StandingsList : public QWidget {
 public:
  static constexpr int kRowHeight = 24;

  explicit StandingsList(QWidget* parent);

  enum class Column { kPlace, kNick, kHome, kValue };
  // Where a column lies across the list (left edge and width), for the
  // captions over it.
  std::pair<int, int> ColumnSpan(Column column) const;

  void Show(std::vector<StandingRow> rows);
  void ShowMessage(const QString& message);

  const std::vector<StandingRow>& rows() const { return rows_; }
  const QString& message() const { return message_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<StandingRow> rows_;
  QString message_;
};

}  // namespace brisknot::online
