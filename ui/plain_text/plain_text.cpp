#include "ui/plain_text/plain_text.h"

#include <QLabel>

namespace brisknot::ui {

QLabel* PlainLabel(QWidget* parent, const QString& text) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

std::optional<QUrl> WebAddress(const QString& text) {
  // A bare "example.org" means a web site, as a member types it.
  const QUrl url = QUrl::fromUserInput(text.trimmed());
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) return std::nullopt;
  return url;
}

}  // namespace brisknot::ui
