#pragma once

#include <QDialog>

#include <optional>

#include "online/club/club_link.h"
#include "ui/window_design/window_design.h"

class QLabel;

namespace brisknot::online {

class StandingsList;

// The own tournament standing whose place the window asks for.
struct TourStanding {
  long long score = 0, rating = 0, games = 0;
};

// What the tournament's top ten works with, handed in by the lobby.
struct TourTop10Host {
  ui::DesignHost design;
  club::ClubLink& club;
  TourStanding own;
};

// "ONLINE TOP TEN": the tournament's ten best by score, rating or games
// played, chosen with a radio group, and the own place for that kind: a
// medal with the place's badge in the top ten, "Your place: N" below it.
//
// The lobby's "Top 10" opens it over itself:
//   TFormTourTop10 window({design, club, {own.Score, own.Rating, own.Kon}}, this);
//   window.exec();
class TFormTourTop10 : public QDialog {
 public:
  TFormTourTop10(TourTop10Host host, QWidget* parent = nullptr);

  char kind() const { return kind_; }
  // The own place for the kind shown; nothing when the club did not say.
  std::optional<long long> ownPlace() const { return ownPlace_; }

 private:
  void ShowKind(char kind);
  void ShowOwnPlace();

  TourTop10Host host_;
  char kind_ = 's';
  std::optional<long long> ownPlace_;
  StandingsList* list_;
  QLabel* medal_;
  QLabel* place_;
};

}  // namespace brisknot::online
