#pragma once

#include <QDialog>

#include "online/account_window/account_window_host.h"
#include "online/account_window/member_pages.h"

class QLabel;
class QTabWidget;

namespace brisknot::online {

class AccountStar;
class MyAccountTab;
class MyResultsTab;
class QelsTab;
class RatingTopTab;

// The club's account window: "My account", "My results", "Top 10", "Qels",
// "About me" and "President", with the account state's lamp beside the
// account icon and its star on "My account".
class TFAcc1 : public QDialog {
 public:
  explicit TFAcc1(AccountWindowHost& host, QWidget* parent = nullptr);

  QTabWidget& tabs() const { return *tabs_; }

 private:
  void ReadOnOpening();
  void ReadRatingList();
  void ReadOwnFace();
  void ReadPresident();
  void EditProfile();
  void Refresh();

  AccountWindowHost& host_;
  ClubFaces faces_;
  QTabWidget* tabs_;
  QLabel* icon_;
  QLabel* lamp_;
  MyAccountTab* account_;
  MyResultsTab* results_;
  RatingTopTab* topTen_;
  AccountStar* star_;
  QelsTab* qels_;
  AboutMeTab* aboutMe_;
  PresidentTab* president_;
};

}  // namespace brisknot::online
