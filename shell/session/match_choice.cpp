/*
 * Builds and runs the question asked before a match against the computer: Yes is relabeled as the
 * rated match, No as the friendly one, and a Cancel button is added.
 */
#include "shell/session/match_choice.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include "ui/notice_box/notice_box.h"
#include "ui/text/word_text.h"

namespace brisknot::shell {

using words::MessageId;

QMessageBox* MakeMatchChoiceBox(QWidget* parent) {
  QMessageBox* box = dialogs::MakeQuestionBox(parent, ui::WordText(MessageId::MatchChoiceQuestion));
  box->setObjectName("MatchChoice");
  box->button(QMessageBox::Yes)->setText(ui::WordText(MessageId::RatedMatch));
  box->button(QMessageBox::No)->setText(ui::WordText(MessageId::FriendlyMatch));
  box->addButton(QMessageBox::Cancel)->setText(ui::WordText(MessageId::Cancel));
  box->setEscapeButton(QMessageBox::Cancel);
  // Enter never charges the rating's advance by accident.
  box->setDefaultButton(QMessageBox::No);
  return box;
}

MatchChoice AskMatchChoice(QWidget* parent) {
  // The box runs modally and its standard button code is mapped; Cancel, Escape or any other
  // result gives kNone.
  switch (MakeMatchChoiceBox(parent)->exec()) {
    case QMessageBox::Yes: return MatchChoice::kRated;
    case QMessageBox::No: return MatchChoice::kFriendly;
    default: return MatchChoice::kNone;
  }
}

}  // namespace brisknot::shell
