#include "ui/notice_box/notice_box.h"

#include <QMessageBox>

#include "ui/notice_box/fixed_dialog.h"
#include "ui/notice_box/notice_box_window.h"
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
  WithoutResizeButtons(*box);
  box->setAttribute(Qt::WA_DeleteOnClose);
  return box;
}

QMessageBox* MakeQuestionBox(QWidget* parent, const QString& question) {
  const std::string_view title = words::Word(words::MessageId::Attention);
  auto* box = new QMessageBox(QMessageBox::Question, QString::fromUtf8(title.data(), qsizetype(title.size())),
                              question, QMessageBox::Yes | QMessageBox::No, parent);
  box->setDefaultButton(QMessageBox::No);
  WithoutResizeButtons(*box);
  box->setAttribute(Qt::WA_DeleteOnClose);
  return box;
}

bool AskYesNo(QWidget* parent, const QString& question) {
  return MakeQuestionBox(parent, question)->exec() == QMessageBox::Yes;
}

void ShowError(QWidget* parent, const QString& text) { MakeErrorBox(parent, text)->exec(); }

}  // namespace brisknot::dialogs
