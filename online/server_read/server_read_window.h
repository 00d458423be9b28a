#pragma once

#include <QDialog>
#include <QTimer>

#include <chrono>
#include <optional>

#include "online/club/club_link.h"
#include "online/server_read/top_ten_views.h"
#include "online/server_read/view_reading.h"
#include "ui/window_design/window_design.h"

class QLabel;
class QPushButton;
class QTabBar;

namespace brisknot::online {

class StandingsList;

// What the world top ten works with, handed in by whoever opens it. The
// Passport it shows own results for is read from the design's settings.
struct ServerReadHost {
  ui::DesignHost design;
  club::ClubLink& club;
  LocalTopTens& localClubs;
  std::optional<TableName> account;  // the account's nick and city; nothing while logged out
  std::chrono::milliseconds refreshDelay{10000};
};

// "World Top Ten": one view at a time. The decorated look chooses among
// the seven views with seven buttons; the plain looks show the Windows,
// Android and account tables as three tabs. Every load hides the refresh
// button for `refreshDelay`, so the lists are read at most that often.
//
// The menu's "Top Ten" of the decorated design opens the local club:
//   TFormServerRead window(host, networkPlay ? TopTenView::kLocalNetwork
//                                            : TopTenView::kLocalComputer, parent);
//   window.exec();
class TFormServerRead : public QDialog {
 public:
  TFormServerRead(ServerReadHost host, TopTenView view, QWidget* parent = nullptr);
  ~TFormServerRead() override;

  // The view shown last: the menu opens the next window on it.
  TopTenView view() const { return view_; }
  void ShowView(TopTenView view);

 private:
  void BuildViewButtons();
  void BuildTabs();
  void BuildTourKinds();
  void Load();
  std::optional<TableName> OwnName() const;
  void OpenPassport();

  ServerReadHost host_;
  TopTenView view_;
  char tourKind_ = 's';
  QWidget* viewButtons_;
  QTabBar* tabs_;
  QLabel* title_;
  StandingsList* top_;
  QWidget* tourKinds_;
  QLabel* games_;
  QLabel* ownTitle_;
  StandingsList* own_;
  QPushButton* refresh_;
  QTimer refreshDelay_;
};

}  // namespace brisknot::online
