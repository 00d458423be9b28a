#pragma once

// Changes a screen reader should hear of (a new turn, a deal's result) go
// out through Tell. Tests run without a screen reader, where Qt drops every
// event, so they listen here instead.

#include <QAccessible>

#include <functional>

namespace brisknot::accessibility {

void Tell(QAccessibleEvent& event);

// Hears every told event after Qt has been given it; an empty listener stops.
using Listener = std::function<void(const QAccessibleEvent&)>;
void ListenToTold(Listener listener);

}  // namespace brisknot::accessibility
