#include "ui/accessibility/announcement.h"

namespace brisknot::accessibility {
namespace {

Listener& CurrentListener() {
  static Listener listener;
  return listener;
}

}  // namespace

void Tell(QAccessibleEvent& event) {
  QAccessible::updateAccessibility(&event);
  if (CurrentListener()) CurrentListener()(event);
}

void ListenToTold(Listener listener) { CurrentListener() = std::move(listener); }

}  // namespace brisknot::accessibility
