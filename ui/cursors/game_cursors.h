#pragma once

#include <QCursor>

#include <memory>

#include "platform/cursors/animated_cursor.h"
#include "resources/runtime/resource_container.h"

namespace brisknot::cursors {

// The program's four cursors: its own red ones from the built-in set (the
// hand, wait and edit cursors animated), or the system's when the player
// turned the program's cursor off.
class GameCursors {
 public:
  GameCursors(const resources::ResourceContainer& pictures, bool own);

  // The window wears the arrow; its children inherit it.
  const QCursor& Arrow() const { return arrow_; }
  platform::AnimatedCursor& Hand() { return *hand_; }
  platform::AnimatedCursor& Wait() { return *wait_; }
  platform::AnimatedCursor& Edit() { return *edit_; }

 private:
  QCursor arrow_;
  std::unique_ptr<platform::AnimatedCursor> hand_;
  std::unique_ptr<platform::AnimatedCursor> wait_;
  std::unique_ptr<platform::AnimatedCursor> edit_;
};

}  // namespace brisknot::cursors
