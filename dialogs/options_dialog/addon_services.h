#pragma once

#include <QCursor>

#include <functional>

namespace brisknot::addons {
class AddonDownloads;
}

namespace brisknot::options {

// What the download buttons need from the program: the downloads themselves,
// the sounds of success and failure, the click effect and the wait cursor the
// player's cursor setting chooses. Without them the buttons stay disabled.
struct AddonServices {
  addons::AddonDownloads& downloads;
  std::function<void(const char* sound)> playSound;
  std::function<void()> clickEffect;
  std::function<QCursor()> waitCursor;
};

}  // namespace brisknot::options
