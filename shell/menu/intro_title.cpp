#include "shell/menu/intro_title.h"

#include <algorithm>

namespace brisknot::shell {
namespace {

// How a letter moves the letters after it and the start of the whole title.
struct LetterShift {
  int following = 0;
  int start = 0;
  int own = 0;  // the narrow letters themselves sit a little to the right
};

LetterShift ShiftOf(QChar letter) {
  switch (letter.unicode()) {
    case u'W':
    case u'M':
    case u'\u041C':  // Cyrillic EM
    case u'\u042E':  // Cyrillic YU
      return {8, -5, 0};
    case u'Q':
      return {6, -4, 0};
    case u'I':
    case u'\u00CD':  // I with acute
      return {-12, 6, 3};
    case u'-':
      return {-10, 6, 3};
    default:
      return {};
  }
}

}  // namespace

std::vector<int> IntroLetterPositions(const QString& title) {
  const int count = std::min<int>(title.size(), kIntroTitleLetters);
  std::vector<int> offsets(count, 0);
  int start = 368 - 13 * (count - 1);
  int collected = 0;
  for (int i = 0; i < count; ++i) {
    const LetterShift shift = ShiftOf(title[i]);
    offsets[i] = 26 * i + collected + shift.own;
    collected += shift.following;
    start += shift.start;
  }
  for (int& x : offsets) x += start;
  return offsets;
}

}  // namespace brisknot::shell
