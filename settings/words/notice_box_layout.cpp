#include "settings/words/notice_box_layout.h"

#include <algorithm>

namespace brisknot::words {

int NoticeBoxClientWidth(int widestLineWidth) {
  const int textRight = kNoticeTextLeft + std::max(widestLineWidth, 0);
  return textRight >= kNoticeWideFrom ? textRight + kNoticeRightMargin : kNoticeNarrowWidth;
}

NoticeBoxLayout LayOutNoticeBox(const std::array<std::string_view, kNoticeLineCount>& lines,
                                const std::function<int(std::string_view)>& lineWidth) {
  NoticeBoxLayout layout;
  int widest = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    layout.lineVisible[i] = !lines[i].empty();
    if (layout.lineVisible[i]) widest = std::max(widest, lineWidth(lines[i]));
  }
  layout.clientWidth = NoticeBoxClientWidth(widest);
  layout.okButtonWidth = layout.clientWidth - kNoticeOkButtonInset;
  return layout;
}

}  // namespace brisknot::words
