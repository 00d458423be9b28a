#include "ui/window_design/design_backdrop.h"

#include <QEvent>
#include <QPainter>

#include "ui/dialog_look/dialog_look.h"

namespace brisknot::ui {
namespace {

constexpr int kTitlePixels = 40;
constexpr int kTitleWidth = 230;  // the ribbon's folds take the rest
constexpr QPoint kLanguageHeaderOnRibbon(-5, -7);
constexpr int kIconMilliseconds = 100;

int CentredLeft(const QWidget& widget, const QImage& picture) { return (widget.width() - picture.width()) / 2; }

void DrawShadowedTitle(QPainter& painter, const QRect& area, const QString& title) {
  painter.setFont(FittedFont(SerifRoleFont(kTitlePixels, true), title, kTitleWidth));
  painter.setPen(QColor(0x80, 0x80, 0x00));
  painter.drawText(area.translated(1, 1), Qt::AlignCenter, title);
  painter.setPen(Qt::yellow);
  painter.drawText(area, Qt::AlignCenter, title);
}

}  // namespace

DesignBackdrop::DesignBackdrop(QWidget& window, WindowLook look, DesignArt art, QString title)
    : QWidget(&window), look_(look), art_(std::move(art)), title_(std::move(title)) {
  setObjectName("WindowDesign");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(window.rect());
  lower();
  window.installEventFilter(this);
  if (IconFrames() > 1) {
    connect(&iconTimer_, &QTimer::timeout, this, [this] {
      iconFrame_ = (iconFrame_ + 1) % IconFrames();
      update(QRect(art_.iconAt, QSize(art_.icon.height(), art_.icon.height())));
    });
    iconTimer_.start(kIconMilliseconds);
  }
}

// The icon is a strip of square frames side by side.
int DesignBackdrop::IconFrames() const {
  if (look_ != WindowLook::kPurple || art_.icon.isNull()) return 0;
  return std::max(1, art_.icon.width() / std::max(1, art_.icon.height()));
}

bool DesignBackdrop::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) setGeometry(static_cast<QWidget*>(watched)->rect());
  return QWidget::eventFilter(watched, event);
}

void DesignBackdrop::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (look_ == WindowLook::kPurple)
    DrawDecorated(painter);
  else
    DrawPlainHeader(painter);
}

void DesignBackdrop::DrawPlainHeader(QPainter& painter) const {
  if (look_ == WindowLook::kConcise) {
    painter.drawImage(CentredLeft(*this, art_.header), 0, art_.header);
    return;
  }
  const QPoint ribbonAt(CentredLeft(*this, art_.ribbon), 0);
  painter.drawImage(ribbonAt, art_.ribbon);
  if (look_ == WindowLook::kRibbons) {
    painter.drawImage(ribbonAt + kLanguageHeaderOnRibbon, art_.header);
    return;
  }
  DrawShadowedTitle(painter, QRect(0, 0, width(), HeaderHeight(look_) - 14), title_.toUpper());
}

void DesignBackdrop::DrawDecorated(QPainter& painter) const {
  painter.fillRect(rect(), Qt::black);
  painter.drawImage(0, 0, art_.background);
  painter.drawImage(CentredLeft(*this, art_.header), 0, art_.header);
  const int side = art_.icon.height();
  painter.drawImage(art_.iconAt, art_.icon, QRect(iconFrame_ * side, 0, side, side));
}

}  // namespace brisknot::ui
