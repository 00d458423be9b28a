#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

#include "online/account_window/account_desk.h"
#include "ui/window_design/window_design.h"

namespace brisknot::online {

// What the account windows work with, handed in by whoever opens them.
struct AccountWindowHost {
  ui::DesignHost design;
  AccountDesk& desk;
  std::function<void(const QString&)> notify;  // a message the player must read
  std::function<bool(const QString&)> ask;     // a Yes/No question; true on Yes
  std::function<void(const QUrl&)> openUrl;    // the desktop's browser
  std::function<void(QWidget*)> editProfile;   // the profile editor, modal over the window
  // "Play global rating" can be ticked only when the window opens before a
  // match against the computer, never from the menu's own account icon.
  bool offersRating = false;
};

}  // namespace brisknot::online
