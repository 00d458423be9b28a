#include "ui/cursors/dialog_cursors.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>

namespace brisknot::cursors {

DialogCursors::DialogCursors(GameCursors& cursors, QObject* parent) : QObject(parent), cursors_(cursors) {}

void DialogCursors::Dress(QWidget* dialog) {
  dialog->setCursor(cursors_.Arrow());
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) cursors_.Hand().Wear(button);
  for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) cursors_.Edit().Wear(edit);
  for (QAbstractSpinBox* number : dialog->findChildren<QAbstractSpinBox*>()) cursors_.Edit().Wear(number);
}

bool DialogCursors::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    if (auto* dialog = qobject_cast<QDialog*>(watched)) Dress(dialog);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace brisknot::cursors
