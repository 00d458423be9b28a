#pragma once

#include <QFont>
#include <QString>

#include <array>
#include <filesystem>

#include "club_files/club_lines.h"
#include "club_files/member_list.h"
#include "online/club/records.h"
#include "ui/button/qel_cards_button.h"

namespace brisknot::shell {

// The member list's fixed-pitch font ("Fixedsys", height 11), in which the
// lines are measured and drawn.
QFont MemberListFont();

// The width of a Windows-1251 text in that font, in pixels.
int MemberListTextWidth(std::string_view cp1251);

// The five member buttons' captions of a club file, fitted to the buttons.
// Empty captions when the file cannot be read.
std::array<QString, club_files::kMemberSlots> MemberButtonCaptions(const std::filesystem::path& clubFile,
                                                             club_files::MemberListView view);

// The online account's record in the member list's layouts: the nick
// (Windows-1251), the games of the current cycle, all games, the cycle's
// score and the rating to a whole number, fitted as the members' lines are.
QString AccountButtonCaption(const std::string& nick, const club::TQelGame& record, club_files::MemberListView view);

// The last member button given to the logged-in account: its record, and
// red in the classic design so it stands apart from the club's members.
void ShowAccountOnButton(button::TQelCardsButton& button, const QString& caption, bool cardsDesign);

}  // namespace brisknot::shell
