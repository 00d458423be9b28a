#include "ui/notice_box/fixed_dialog.h"

#include <QWidget>

namespace brisknot::dialogs {

void WithoutResizeButtons(QWidget& dialog) {
  // CustomizeWindowHint makes the window manager show only the buttons named here.
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint);
}

}  // namespace brisknot::dialogs
