#include "ui/suit_animation/suit_animation.h"

#include <QPainter>

#include "ui/dialog_look/dialog_look.h"

namespace brisknot::ui {
namespace {

constexpr int kSuits = 4;
constexpr int kLift = 4;
const QColor kRed(0xC0, 0x00, 0x00);

}  // namespace

SuitAnimation::SuitAnimation(QWidget* parent, const QRect& place, SuitColours colours, int litPixels)
    : QWidget(parent), colours_(std::move(colours)), litPixels_(litPixels) {
  setObjectName(QStringLiteral("SuitAnimation"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(place);
  step_.setInterval(kStepMs);
  connect(&step_, &QTimer::timeout, this, [this] {
    lit_ = (lit_ + 1) % kSuits;
    update();
  });
}

void SuitAnimation::paintEvent(QPaintEvent*) {
  static const QString kSuitSigns[kSuits] = {QStringLiteral("\u2660"), QStringLiteral("\u2665"),
                                             QStringLiteral("\u2666"), QStringLiteral("\u2663")};
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = SerifRoleFont(litPixels_);
  font.setFamily(QStringLiteral("DejaVu Sans"));  // holds the four suit signs
  const int step = width() / kSuits;
  for (int i = 0; i < kSuits; ++i) {
    const bool lit = i == lit_;
    font.setPixelSize(lit ? litPixels_ : litPixels_ * 4 / 5);
    painter.setFont(font);
    painter.setPen(lit ? (i == 1 || i == 2 ? kRed : colours_.black) : colours_.dim);
    painter.drawText(QRect(i * step, lit ? -kLift : 0, step, height()), Qt::AlignCenter, kSuitSigns[i]);
  }
}

}  // namespace brisknot::ui
