#include "table/main_window/account_lamp.h"

#include "table/main_window/builtin_pictures.h"

namespace brisknot::main_window {
namespace {

constexpr int kLampSize = 24;

}  // namespace

const char* AccountLampPicture(account::AccountState state) {
  switch (state) {
    case account::AccountState::kLoggedIn:
      return "LampY24";
    case account::AccountState::kRated:
      return "LampG24";
    case account::AccountState::kLoggedOut:
      break;
  }
  return "LampR24";
}

AccountLamp::AccountLamp(QWidget* menu) : QLabel(menu) {
  setObjectName("AccountLamp");
  setFixedSize(kLampSize, kLampSize);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  Show(account::AccountState::kLoggedOut);
}

void AccountLamp::Show(account::AccountState state) {
  picture_ = AccountLampPicture(state);
  setPixmap(QPixmap::fromImage(BuiltInPicture(picture_)));
}

void AccountLamp::Place() {
  const auto* icon = parentWidget()->findChild<QWidget*>("ImAc");
  if (!icon) return;
  // Left of the icon, level with its lower half.
  move(icon->x() - kLampSize, icon->y() + icon->height() - kLampSize);
  raise();
}

}  // namespace brisknot::main_window
