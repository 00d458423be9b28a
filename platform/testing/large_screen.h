#pragma once

// Before the application object exists: the offscreen platform with a screen
// large enough for every window size of the game, so that no size falls back
// to a smaller one. The returned file holds the screen's description and must
// live as long as the application.

#include <QTemporaryFile>

#include <memory>

namespace brisknot::testing {

std::unique_ptr<QTemporaryFile> UseLargeOffscreenScreen();

}  // namespace brisknot::testing
