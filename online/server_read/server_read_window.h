#pragma once

#include <QDialog>
#include <QTimer>

#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "online/club/club_link.h"
#include "online/server_read/top_ten_views.h"
#include "ui/window_design/window_design.h"

class QLabel;
class QPushButton;
class QTabBar;

namespace brisknot::online {

class StandingsList;

// The local clubs' top tens as their club files hold them.
class LocalTopTens {
 public:
  virtual ~LocalTopTens() = default;
  // Lines 6 to 15 of the club file of `club` (kLocalComputer or
  // kLocalNetwork), Windows-1251: the name in characters 1 to 20, the score
  // in 21 to 26. Nothing when the file cannot be read.
  virtual std::optional<std::array<std::string, 10>> Lines(TopTenView club) = 0;
};

// A logged-in account's name in the account table, Windows-1251.
struct AccountName {
  std::string nick, city;
};

// What the world top ten works with, handed in by whoever opens it. The
// Passport it shows own results for is read from the design's settings.
struct ServerReadHost {
  ui::DesignHost design;
  club::ClubLink& club;
  LocalTopTens& localClubs;
  std::optional<AccountName> account;  // nothing while logged out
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
  void BuildViewChooser(bool decorated, int top);
  void Load();
  void ShowOwnResults(bool shown);
  void OpenPassport();

  ServerReadHost host_;
  TopTenView view_;
  char tourKind_ = 's';
  QTabBar* tabs_ = nullptr;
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
