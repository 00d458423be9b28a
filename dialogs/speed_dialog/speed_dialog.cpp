/*
 * Builds the card flight speed dialog, a slider from 1 to 6 that writes every change straight to
 * the settings store. The constructor sets up the slider from the stored speed and links its
 * changes to the store. It then makes OK, puts on a window design shorter than the standard, and
 * calls PlaceControls once the header height and final size are known. PlaceControls lays out the
 * prompt, the slider, a number under each tick and the OK button.
 */
#include "dialogs/speed_dialog/speed_dialog.h"

#include <QLabel>
#include <QSlider>
#include <QStyle>

#include <algorithm>

#include "ui/click_effect/click_effect.h"
#include "ui/button/qel_cards_button.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"

namespace brisknot::settings {
namespace {

using words::MessageId;

constexpr int kWidth = 360;
constexpr int kSlowest = 1;
constexpr int kFastest = 6;
constexpr int kSliderLeft = 40;
constexpr int kSliderWidth = 280;
constexpr int kHeightBelowStandard = 160;  // a small window in every look
constexpr int kNumberWidth = 20;
const ui::DesignPictures kPictures{"Speed", "GFormSpeed", "GFormSpeed", "GIcon48Opt"};

}  // namespace

TFormSpeed::TFormSpeed(const ui::DesignHost& host, QWidget* parent)
    : QDialog(parent), store_(host.store), slider_(new QSlider(Qt::Horizontal, this)) {
  setObjectName("TFormSpeed");
  resize(kWidth, 200);
  slider_->setObjectName("SpeedSlider");
  slider_->setRange(kSlowest, kFastest);
  slider_->setPageStep(1);
  slider_->setTickPosition(QSlider::TicksBelow);
  slider_->setTickInterval(1);
  // A stored speed outside 1..6 opens clamped, e.g. 9 opens at 6. The value is set before the
  // signal is connected, so opening the dialog writes nothing to the store.
  slider_->setValue(std::clamp(store_.Get().cardFlightSpeed, kSlowest, kFastest));
  connect(slider_, &QSlider::valueChanged, this,
          [this](int speed) { store_.Change([speed](Settings& settings) { settings.cardFlightSpeed = speed; }); });
  auto* ok = ui::MakeDialogButton(this, "SpeedOk", MessageId::Ok, QRect(), Qt::white);
  ui::ClickEffectFirst({ok}, host.store, host.sources);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  ok->setDefault(true);
  const ui::WindowLook look =
      ui::WearWindowDesign(*this, ui::WordText(MessageId::ChoiceOfSpeed), kPictures, host, -kHeightBelowStandard);
  PlaceControls(ui::HeaderHeight(look) + 8);
  slider_->setFocus();  // the arrow keys move it at once
}

void TFormSpeed::PlaceControls(int top) {
  auto* prompt = new QLabel(ui::WordText(MessageId::SelectFlightSpeed), this);
  prompt->setObjectName("SpeedPrompt");
  prompt->setGeometry(10, top, kWidth - 20, 24);
  prompt->setAlignment(Qt::AlignCenter);
  prompt->setFont(ui::FittedFont(ui::DecorativeRoleFont(16), prompt->text(), prompt->width()));
  slider_->setGeometry(kSliderLeft, top + 30, kSliderWidth, 28);
  // The handle's centre runs from half a handle in from either end.
  const int handle = slider_->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, slider_);
  const int run = kSliderWidth - handle;
  for (int speed = kSlowest; speed <= kFastest; ++speed) {
    auto* number = new QLabel(QString::number(speed), this);
    // Each number sits under the handle centre for its speed. With a 20 px handle the run is 260,
    // so speed 1 centres at 50, speed 3 at 50 + 260*2/5 = 154, and speed 6 at 310.
    const int centre = kSliderLeft + handle / 2 + run * (speed - kSlowest) / (kFastest - kSlowest);
    number->setGeometry(centre - kNumberWidth / 2, top + 58, kNumberWidth, 18);
    number->setAlignment(Qt::AlignCenter);
  }
  // OK is found by object name because the constructor kept it only in a local.
  findChild<QWidget*>("SpeedOk")->setGeometry((kWidth - 100) / 2, height() - 45, 100, 32);
}

}  // namespace brisknot::settings
