#pragma once

// The notice box window: a 48 x 48 icon, up to three lines in Comic Sans bold
// (the third a link) and an "Ok" button across the box. Its width follows the
// widest line.

#include <QDialog>

#include <array>

#include "settings/words/notice_box_layout.h"

class QLabel;

namespace brisknot::dialogs {

class NoticeBox : public QDialog {
  Q_OBJECT

 public:
  // Empty lines are hidden; the third line, when given, is a link.
  NoticeBox(QWidget* parent, const std::array<QString, words::kNoticeLineCount>& lines);

  const QLabel& Line(std::size_t index) const { return *lines_[index]; }
  QWidget& OkButton() const { return *okButton_; }

 private:
  static QFont LineFont(bool link);

  std::array<QLabel*, words::kNoticeLineCount> lines_{};
  QWidget* okButton_ = nullptr;
};

// The notice's text split into the box's first two lines.
std::array<QString, 2> NoticeLines(const QString& text);

}  // namespace brisknot::dialogs
