#include "ui/notice_box/fixed_dialog.h"

#include <QWidget>

namespace brisknot::dialogs {

void WithoutResizeButtons(QWidget& dialog) {
  // CustomizeWindowHint makes the window manager show only the buttons named here.
  const Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
  // New flags hide a shown window: a dialog dressed again while open keeps them.
  if (dialog.windowFlags() == flags) return;
  const bool shown = dialog.isVisible();
  dialog.setWindowFlags(flags);
  if (shown) dialog.show();
}

}  // namespace brisknot::dialogs
