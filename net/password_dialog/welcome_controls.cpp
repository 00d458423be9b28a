#include "net/password_dialog/welcome_controls.h"

#include <QLabel>
#include <QLineEdit>

#include "ui/dialog_look/dialog_look.h"

namespace brisknot::net {

QLabel* MakeWelcomeLabel(QWidget* parent, const QString& text, QPoint at, const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setFont(ui::SerifRoleFont(kWelcomeLabelPixels));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  // A disabled label greys out like the box it names.
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0xA0));
  label->setPalette(palette);
  label->setGeometry(at.x(), at.y(), kWelcomeLabelRight - at.x(), kWelcomeLabelHeight);
  return label;
}

QLineEdit* MakeWelcomeEdit(QWidget* parent, const char* name, QRect geometry, int maxLength, int pixels,
                           bool secret) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFont(ui::SerifRoleFont(pixels, true));
  edit->setMaxLength(maxLength);
  edit->setGeometry(geometry);
  if (secret) {
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 35"));  // "#"
  }
  return edit;
}

void FitLabelColumn(const std::vector<QLabel*>& labels) {
  QFont font = ui::SerifRoleFont(kWelcomeLabelPixels);
  for (const QLabel* label : labels) font = ui::FittedFont(font, label->text(), label->contentsRect().width());
  for (QLabel* label : labels) label->setFont(font);
}

}  // namespace brisknot::net
