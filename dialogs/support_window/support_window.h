#pragma once

#include <QDialog>

#include "ui/window_design/window_design.h"

namespace brisknot::dialogs {

// "Support us!": the version, the project's page, where to report a fault
// and a button that copies the facts a report needs to the clipboard.
class TFormSupport : public QDialog {
 public:
  TFormSupport(const ui::DesignHost& host, QWidget* parent = nullptr);
};

}  // namespace brisknot::dialogs
