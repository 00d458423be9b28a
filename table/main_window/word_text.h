#pragma once

#include <QString>

#include "settings/words/words.h"

namespace brisknot::main_window {

// An interface text in the current language, for a widget.
inline QString WordText(words::MessageId id) { return QString::fromUtf8(words::Word(id)); }

}  // namespace brisknot::main_window
