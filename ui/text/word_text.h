#pragma once

#include <QString>

#include "settings/words/words.h"

namespace brisknot::ui {

// An interface text in the current language, for a widget or a drawing.
inline QString WordText(words::MessageId id) {
  const std::string_view text = words::Word(id);
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace brisknot::ui
