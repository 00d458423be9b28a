#pragma once

// The size rule of the notice box, the small "Attention" window through which
// most messages reach the user. The window itself measures its texts with its
// font and passes the widths in, so this needs no font library.

#include <array>
#include <functional>
#include <string_view>

namespace brisknot::words {

inline constexpr int kNoticeTextLeft = 59;         // the text starts right of the 48 x 48 icon
inline constexpr int kNoticeWideFrom = 350;        // text left + widest line from which the box grows
inline constexpr int kNoticeRightMargin = 50;
inline constexpr int kNoticeNarrowWidth = 400;
inline constexpr int kNoticeOkButtonInset = 10;
inline constexpr std::size_t kNoticeLineCount = 3;  // the third line is a link

struct NoticeBoxLayout {
  int clientWidth = 0;
  int okButtonWidth = 0;
  std::array<bool, kNoticeLineCount> lineVisible{};  // empty lines are hidden
};

// The client width for a widest text line of `widestLineWidth` pixels.
int NoticeBoxClientWidth(int widestLineWidth);

// Lays out the box for three already-localised lines; `lineWidth` gives the
// pixel width of a line in the box's font.
NoticeBoxLayout LayOutNoticeBox(const std::array<std::string_view, kNoticeLineCount>& lines,
                                const std::function<int(std::string_view)>& lineWidth);

}  // namespace brisknot::words
