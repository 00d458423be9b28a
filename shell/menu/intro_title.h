#pragma once

#include <QString>
#include <vector>

namespace brisknot::shell {

// The intro draws at most this many title letters, each in its own colour.
inline constexpr int kIntroTitleLetters = 10;

// The left edge of every drawn letter of the intro title (at most ten). The
// letters stand 26 pixels apart around the window's middle; wide letters push
// the rest right and narrow ones pull it left, so the title stays centred.
std::vector<int> IntroLetterPositions(const QString& title);

}  // namespace brisknot::shell
