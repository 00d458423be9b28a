#pragma once

#include <QFont>
#include <QString>

#include <array>
#include <filesystem>

#include "club_files/club_lines.h"
#include "club_files/member_list.h"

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

}  // namespace brisknot::shell
