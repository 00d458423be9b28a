#include "ui/accessibility/picture_button.h"

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>

namespace brisknot::accessibility {
namespace {

constexpr const char* kPictureButton = "brisknotPictureButton";

class PictureButtonInterface : public QAccessibleWidget {
 public:
  explicit PictureButtonInterface(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Button) {}

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
    const QString name = widget()->accessibleName();
    return name.isEmpty() ? widget()->toolTip() : name;
  }

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& action) override {
    if (action != pressAction() || !widget()->isEnabled()) return;
    const QPointF centre = QRectF(widget()->rect()).center();
    QMouseEvent release(QEvent::MouseButtonRelease, centre, widget()->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget(), &release);
  }
};

QAccessibleInterface* PictureButtonFactory(const QString&, QObject* object) {
  auto* label = qobject_cast<QLabel*>(object);
  if (label == nullptr || !label->property(kPictureButton).toBool()) return nullptr;
  return new PictureButtonInterface(label);
}

}  // namespace

void InstallPictureButtons() {
  static const bool installed = [] {
    QAccessible::installFactory(PictureButtonFactory);
    return true;
  }();
  Q_UNUSED(installed);
}

void MakePictureButton(QLabel& picture) {
  InstallPictureButtons();
  picture.setProperty(kPictureButton, true);
}

}  // namespace brisknot::accessibility
