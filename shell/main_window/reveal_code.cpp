/*
 * Adds typed text to the buffer and toggles the reveal flag once the whole buffer parses as the
 * code number.
 */
#include "shell/main_window/reveal_code.h"

namespace brisknot::shell {

bool RevealCode::Type(const QString& text) {
  buffer_ += text;
  bool number = false;
  const long long value = buffer_.toLongLong(&number);
  if (!number || value != 61947) return false;
  revealed_ = !revealed_;
  buffer_.clear();
  return true;
}

}  // namespace brisknot::shell
