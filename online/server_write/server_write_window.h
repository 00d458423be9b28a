#pragma once

#include <QDialog>

#include <optional>

#include "online/club/club_link.h"
#include "ui/window_design/window_design.h"

class QLabel;
class QPushButton;

namespace brisknot::online {

// "World Top Ten" after a completed cycle outside the account: the cycle's
// score goes to the Windows table under the player's Passport. "Send" waits
// for a valid Passport name and city and sends once; "Passport" edits them.
class TFormServerWrite : public QDialog {
 public:
  TFormServerWrite(const ui::DesignHost& host, club::ClubLink& club, long long score, QWidget* parent = nullptr);

  // The place the club gave the score; nothing until it was sent.
  std::optional<long long> place() const { return place_; }

 private:
  void ShowPassport();
  void Send();
  void EditPassport();

  ui::DesignHost host_;
  club::ClubLink& club_;
  long long score_;
  std::optional<long long> place_;
  QLabel* face_;
  QLabel* name_;
  QLabel* flag_;
  QLabel* city_;
  QLabel* placeLabel_;
  QLabel* placeValue_;
  QPushButton* send_;
};

}  // namespace brisknot::online
