#pragma once

#include <QLabel>

#include "online/account/account.h"

namespace brisknot::main_window {

// The picture of the account state: red logged out, yellow logged in, green
// playing for the global rating.
const char* AccountLampPicture(account::AccountState state);

// The lamp beside the menu's account icon ("ImAc"), following the account.
class AccountLamp : public QLabel {
 public:
  explicit AccountLamp(QWidget* menu);

  void Show(account::AccountState state);
  // Beside the icon, wherever the menu's last layout put it, clear of the
  // side pictures.
  void Place();
  const char* picture() const { return picture_; }

 private:
  const char* picture_ = nullptr;
};

}  // namespace brisknot::main_window
