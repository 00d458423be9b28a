#pragma once

namespace brisknot::art {

// The pictures drawn over the blank page: holidays and animals, and the signs.
inline constexpr int kPictureWidth = 54, kPictureHeight = 70;
inline constexpr int kSignWidth = 26, kSignHeight = 30;

}  // namespace brisknot::art
