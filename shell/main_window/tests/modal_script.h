#pragma once

#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

namespace brisknot::shell::testing {

// Answers the modal windows as they open, one step each, in order, and keeps
// the object names of those it met. It looks for them on a short timer, so a
// window that opens only after the club has answered is found all the same.
class ModalScript {
 public:
  explicit ModalScript(std::vector<std::function<void(QDialog&)>> steps);

  QStringList met;

 private:
  std::vector<std::function<void(QDialog&)>> steps_;
  std::size_t next_ = 0;
  QDialog* last_ = nullptr;
  QTimer poll_;
};

}  // namespace brisknot::shell::testing
