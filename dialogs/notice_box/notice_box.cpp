#include "dialogs/notice_box/notice_box.h"

#include <QMessageBox>

#include "dialogs/notice_box/notice_box_window.h"
#include "settings/words/words.h"

namespace brisknot::dialogs {

void ShowNotice(QWidget* parent, const QString& text) { ShowNoticeWithLink(parent, text, QString()); }

void ShowNoticeWithLink(QWidget* parent, const QString& text, const QString& link) {
  const std::array<QString, 2> lines = NoticeLines(text);
  NoticeBox box(parent, {lines[0], lines[1], link});
  box.exec();
}

QMessageBox* MakeErrorBox(QWidget* parent, const QString& text) {
  const std::string_view title = words::Word(words::MessageId::ProductTitle);
  const std::string shown = words::WithDisplayLineBreaks(text.toStdString());
  auto* box = new QMessageBox(QMessageBox::Critical, QString::fromUtf8(title.data(), qsizetype(title.size())),
                              QString::fromStdString(shown), QMessageBox::Ok, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  return box;
}

void ShowError(QWidget* parent, const QString& text) { MakeErrorBox(parent, text)->exec(); }

}  // namespace brisknot::dialogs
