/*
 * Builds the game's modal message boxes. A notice goes through NoticeBox, with its text split into
 * two lines plus an optional link line. Errors and yes/no questions are QMessageBoxes given the
 * localised title and button captions and fixed window decorations. They also delete themselves on
 * close, so a Make function's result can be exec'd and then forgotten.
 */
#include "ui/notice_box/notice_box.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <utility>

#include "ui/notice_box/fixed_dialog.h"
#include "ui/notice_box/notice_box_window.h"
#include "settings/words/words.h"

namespace brisknot::dialogs {

namespace {

QString Text(words::MessageId id) {
  const std::string_view text = words::Word(id);
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Qt captions its own buttons in English; ours speak the player's language.
void CaptionButtons(QMessageBox& box) {
  // A box has only some of these buttons; box.button returns null for the rest, which are skipped.
  const std::pair<QMessageBox::StandardButton, words::MessageId> captions[] = {
      {QMessageBox::Ok, words::MessageId::Ok},
      {QMessageBox::Yes, words::MessageId::Yes},
      {QMessageBox::No, words::MessageId::No},
      {QMessageBox::Cancel, words::MessageId::Cancel}};
  for (const auto& [which, caption] : captions) {
    if (QAbstractButton* button = box.button(which)) button->setText(Text(caption));
  }
}

}  // namespace

// An empty link makes the third line empty, and empty lines are hidden.
void ShowNotice(QWidget* parent, const QString& text) { ShowNoticeWithLink(parent, text, QString()); }

void ShowNoticeWithLink(QWidget* parent, const QString& text, const QString& link) {
  const std::array<QString, 2> lines = NoticeLines(text);
  NoticeBox box(parent, {lines[0], lines[1], link});
  box.exec();
}

QMessageBox* MakeErrorBox(QWidget* parent, const QString& text) {
  const QString title = Text(words::MessageId::ProductTitle);
  // Stored line breaks are turned into display breaks before the box shows the text.
  const std::string shown = words::WithDisplayLineBreaks(text.toStdString());
  auto* box = new QMessageBox(QMessageBox::Critical, title, QString::fromStdString(shown), QMessageBox::Ok, parent);
  CaptionButtons(*box);
  WithoutResizeButtons(*box);
  box->setAttribute(Qt::WA_DeleteOnClose);
  return box;
}

QMessageBox* MakeQuestionBox(QWidget* parent, const QString& question) {
  auto* box = new QMessageBox(QMessageBox::Question, Text(words::MessageId::Attention), question,
                              QMessageBox::Yes | QMessageBox::No, parent);
  // No is the default, so pressing Enter without choosing does not answer Yes.
  box->setDefaultButton(QMessageBox::No);
  CaptionButtons(*box);
  WithoutResizeButtons(*box);
  box->setAttribute(Qt::WA_DeleteOnClose);
  return box;
}

bool AskYesNo(QWidget* parent, const QString& question) {
  // Any way of closing the box other than Yes counts as false; the box deletes itself, and only
  // exec's result is used.
  return MakeQuestionBox(parent, question)->exec() == QMessageBox::Yes;
}

void ShowError(QWidget* parent, const QString& text) { MakeErrorBox(parent, text)->exec(); }

}  // namespace brisknot::dialogs
