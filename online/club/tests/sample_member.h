#pragma once

#include <string>

#include "online/club/records.h"

namespace brisknot::club::testing {

// A member as the game sends them when joining the club: a man from Moscow,
// Russia, registered on 01.02.2024. Tests change the fields they look at.
inline TQelUser SampleMember(const std::string& nick, const std::string& password) {
  TQelUser member;
  member.Nick = nick;
  member.Pw = password;
  member.City = "Moscow";
  member.Country1 = "Russia";
  member.Country2 = "1-001";
  member.Sex = 'M';
  member.EMail = "a@b.c";
  member.DateR = "01.02.2024";
  member.R01 = member.R02 = member.R03 = "xxx";
  return member;
}

}  // namespace brisknot::club::testing
