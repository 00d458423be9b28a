#pragma once

#include <QDialog>

#include <QImage>

#include <array>
#include <functional>
#include <optional>

#include "online/account_window/account_window_host.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace brisknot::online {

// Whether the file is a JPEG picture of exactly 200 x 250 pixels.
bool IsProfilePhoto(const QString& file);

// "$" and "~" separate the club's records, so they become spaces.
QString WithoutSeparators(QString text);

// The profile editor: the fourteen texts other members see, and the photo.
class TFAcc2 : public QDialog {
 public:
  // `choosePhoto` asks for a picture file; empty when the player cancels.
  TFAcc2(AccountWindowHost& host, std::function<QString(QWidget*)> choosePhoto, QWidget* parent = nullptr);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void PlaceControls(int top);
  void ShowProfile(const Profile& profile);
  // The member's photo in its frame, or the picture for the sex.
  void ShowPhoto(const std::optional<QImage>& photo);
  void UpdateInfo();
  void ChoosePhoto();
  void UploadPhoto();

  AccountWindowHost& host_;
  std::function<QString(QWidget*)> choosePhoto_;
  std::array<QLineEdit*, kProfileFieldCount> fields_;
  QLabel* photo_;
  QPushButton* update_;
  QPushButton* upload_;
  QString chosenPhoto_;
};

}  // namespace brisknot::online
