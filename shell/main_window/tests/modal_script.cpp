/*
 * Every 5 ms, hands the active modal dialog, if new, to the next step and records its object name.
 */
#include "shell/main_window/tests/modal_script.h"

#include <QApplication>

namespace brisknot::shell::testing {

ModalScript::ModalScript(std::vector<std::function<void(QDialog&)>> steps) : steps_(std::move(steps)) {
  poll_.setInterval(5);
  QObject::connect(&poll_, &QTimer::timeout, [this] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // Skipping last_ stops one dialog from taking two steps.
    if (!dialog || dialog == last_ || next_ >= steps_.size()) return;
    last_ = dialog;
    met.push_back(dialog->objectName());
    steps_[next_++](*dialog);
  });
  poll_.start();
}

}  // namespace brisknot::shell::testing
