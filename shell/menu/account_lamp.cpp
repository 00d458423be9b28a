#include "shell/menu/account_lamp.h"

#include "shell/menu/builtin_pictures.h"
#include "shell/menu/side_picture.h"
#include "ui/text/word_text.h"

namespace brisknot::shell {
namespace {

constexpr int kLampSize = 24;

bool CoversASidePicture(const QWidget& menu, const QRect& place) {
  for (const QObject* child : menu.children()) {
    const auto* side = dynamic_cast<const SidePicture*>(child);
    if (side && side->geometry().intersects(place)) return true;
  }
  return false;
}

}  // namespace

AccountLamp::AccountLamp(QWidget* menu) : QLabel(menu) {
  setObjectName("AccountLamp");
  setFixedSize(kLampSize, kLampSize);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  Show(account::AccountState::kLoggedOut);
}

void AccountLamp::Show(account::AccountState state) {
  state_ = state;
  picture_ = account::AccountLampPicture(state);
  setPixmap(QPixmap::fromImage(BuiltInPicture(picture_)));
  SayState();
}

void AccountLamp::SayState() {
  auto* icon = parentWidget()->findChild<QWidget*>("ImAc");
  if (!icon) return;
  const bool in = state_ != account::AccountState::kLoggedOut;
  icon->setToolTip(ui::WordText(in ? words::MessageId::LoggedIn : words::MessageId::NotLoggedIn));
}

void AccountLamp::Place() {
  SayState();  // the menu's build gave the icon its logged-out hint
  const auto* icon = parentWidget()->findChild<QWidget*>("ImAc");
  if (!icon) return;
  // Left of the icon, level with its lower half; where the icon column stands
  // close to a side picture (the small window), on the icon's outer corner.
  QRect place(icon->x() - kLampSize, icon->y() + icon->height() - kLampSize, kLampSize, kLampSize);
  if (CoversASidePicture(*parentWidget(), place)) place.moveRight(icon->geometry().right());
  move(place.topLeft());
  raise();
}

}  // namespace brisknot::shell
