#pragma once

// The two ways a message reaches the user outside a dialog of its own.

#include <QString>

class QMessageBox;
class QWidget;

namespace brisknot::dialogs {

// The "Attention" notice box, modal. The text is already localised and may
// hold one stored line break (LF CR): it shows on two lines.
void ShowNotice(QWidget* parent, const QString& text);

// The same with a third line that is a link: a click opens it in the
// desktop's browser or file viewer.
void ShowNoticeWithLink(QWidget* parent, const QString& text, const QString& link);

// A modal message box with the error icon; stored line breaks show as breaks.
void ShowError(QWidget* parent, const QString& text);

// The box ShowError shows, unopened: for tests and callers that add buttons.
QMessageBox* MakeErrorBox(QWidget* parent, const QString& text);

// A modal question with Yes and No under the "Attention" title; No is the
// default. True when the answer was Yes.
bool AskYesNo(QWidget* parent, const QString& question);

// The box AskYesNo shows, unopened.
QMessageBox* MakeQuestionBox(QWidget* parent, const QString& question);

}  // namespace brisknot::dialogs
