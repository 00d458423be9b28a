#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

#include "online/account_window/account_window.h"
#include "online/account_window/club_account_desk.h"
#include "shell/openings/program_context.h"

namespace brisknot::shell {

// What the account window works with; it lives as long as the window.
struct AccountOpening {
  AccountOpening(account::Account& account, club::ClubLink& link, ui::DesignHost design)
      : desk(account, link), host{std::move(design), desk, {}, {}, {}, {}} {}
  online::ClubAccountDesk desk;
  online::AccountWindowHost host;
  QPointer<QWidget> over;  // the window, once it is there: messages show over it
};

// The account window with its desk on the context's club; the club must be there.
std::shared_ptr<AccountOpening> NewAccountOpening(ProgramContext& context);

// The account window that offers "Play global rating", modal: true when the
// player chose a match for the global rating.
bool AskForRatedMatch(ProgramContext& context);

}  // namespace brisknot::shell
