#include "settings/options_dialog/download_buttons.h"

#include <QPushButton>

namespace brisknot::options {

QPushButton* DownloadButtons::Add(QWidget* page, const QString& addon, const QRect& geometry) {
  // Add-on names are the same in every language.
  auto* button = new QPushButton(addon, page);
  button->setObjectName("download" + addon);
  button->setGeometry(geometry);
  button->setEnabled(handled_);
  connect(button, &QPushButton::clicked, this, [this, addon] { Q_EMIT DownloadRequested(addon); });
  buttons_.push_back(button);
  return button;
}

void DownloadButtons::SetHandled(bool handled) {
  handled_ = handled;
  for (QPushButton* button : buttons_) button->setEnabled(handled);
}

}  // namespace brisknot::options
