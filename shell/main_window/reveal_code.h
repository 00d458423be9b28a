#pragma once

#include <QString>

namespace brisknot::shell {

// The hidden code typed into the chat button: when everything typed since the
// button got the focus reads as 61947, the opponent's hand turns face up (or
// down again).
class RevealCode {
 public:
  // Returns true when the code was completed and the flag toggled.
  bool Type(const QString& text);
  void Reset() { buffer_.clear(); }
  bool revealed() const { return revealed_; }

 private:
  QString buffer_;
  bool revealed_ = false;
};

}  // namespace brisknot::shell
