#pragma once

#include "club_files/club_lines.h"

#include <string_view>

// The record operations on the lines of a club file, in memory. Ties go
// before the older entry in both tables.
namespace brisknot::club_files {

// Moves the members below `slot` up by one and frees slot 5. False (nothing
// changed) for a slot outside 1 to 5.
bool RemoveMemberLine(ClubLines& lines, int slot);

// Enters the name and cycle score of `memberLine` (59 characters) into the
// top ten before the first entry whose score is not greater. Returns the
// place 1 to 10, or 0 when the score is below all ten (nothing changed).
int EnterTopTen(ClubLines& lines, std::string_view memberLine);

// Puts `memberLine` before the first free slot or the first member whose
// rating is not greater; the last member drops out. False when five members
// all rate higher (nothing changed).
bool InsertMemberLine(ClubLines& lines, std::string_view memberLine);

}  // namespace brisknot::club_files
