#pragma once

#include <QWidget>

#include "online/account_window/account_window_host.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace brisknot::online {

// The pixel size of the balance's digits: smaller the longer the number.
int BalanceFontPixels(long long balance);

// "Qels": the balance, topping it up on the payment page and transfers to
// other members.
class QelsTab : public QWidget {
 public:
  QelsTab(AccountWindowHost& host, QWidget* parent);

  void Refresh();

 private:
  void PlaceControls();
  void UpdateControls();
  void AddQels();
  void Transfer();

  AccountWindowHost& host_;
  QLabel* balance_;
  QPushButton* add_;
  QPushButton* transfer_;
  QSpinBox* amount_;
  QLineEdit* recipient_;
  QPushButton* refresh_;
};

}  // namespace brisknot::online
