#pragma once

#include <QLabel>

#include "online/account/account.h"

namespace brisknot::shell {

// The lamp beside the menu's account icon ("ImAc"), following the account;
// the icon's hint says the same in words.
class AccountLamp : public QLabel {
 public:
  explicit AccountLamp(QWidget* menu);

  void Show(account::AccountState state);
  // Beside the icon, wherever the menu's last layout put it, clear of the
  // side pictures.
  void Place();
  const char* picture() const { return picture_; }

 private:
  void SayState();

  account::AccountState state_ = account::AccountState::kLoggedOut;
  const char* picture_ = nullptr;
};

}  // namespace brisknot::shell
