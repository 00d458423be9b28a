#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "online/account_window/account_window_host.h"

class QLabel;
class QPushButton;

namespace brisknot::online {

class ProfileRows;

// What the account window knows of the own and the president's profile.
struct ClubFaces {
  Profile own;
  std::optional<QImage> ownPhoto;
  std::optional<President> president;
  Profile presidentProfile;
  std::optional<QImage> presidentPhoto;
};

// "About me": the own photo and, when logged in, the fourteen profile rows;
// "Refresh" opens the profile editor.
class AboutMeTab : public QWidget {
 public:
  AboutMeTab(AccountWindowHost& host, const ClubFaces& faces, std::function<void()> editProfile, QWidget* parent);
  void Refresh();

 private:
  AccountWindowHost& host_;
  const ClubFaces& faces_;
  QLabel* photo_;
  ProfileRows* rows_;
  QPushButton* edit_;
};

// "President": the club president's photo, names and contacts; a click on a
// contact copies it or opens it in the browser.
class PresidentTab : public QWidget {
 public:
  PresidentTab(AccountWindowHost& host, const ClubFaces& faces, QWidget* parent);
  void Refresh();

 private:
  void Use(ProfileField field);

  AccountWindowHost& host_;
  const ClubFaces& faces_;
  QLabel* photo_;
  QLabel* names_;
  ProfileRows* rows_;
};

}  // namespace brisknot::online
