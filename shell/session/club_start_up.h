#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "club_files/club_file.h"

namespace brisknot::shell {

inline constexpr std::string_view kSettingsFileName = "Brisknot.ini";

// What the start-up check of both club files decided.
struct ClubStartUp {
  bool mayGoOn = false;
  // The error to show (UTF-8): a missing or damaged file ends the program, a
  // file we may not rewrite only warns.
  std::optional<std::string> message;
  club_files::ClubAccess computerAccess = club_files::ClubAccess::kWritable;
  club_files::ClubAccess networkAccess = club_files::ClubAccess::kWritable;
  std::string marker;            // the computer-games file's marker field
  bool russianFlag = false;      // the computer-games file asks for Russian
};

// A fresh install has neither club file nor settings: only then are the
// initial club files put in place. A club file that went missing later is
// reported, never silently replaced, since it held the members' records.
bool IsFirstStart(const std::filesystem::path& programFolder);

// Checks the computer-games file and then the network-games file, stopping at
// the first that fails.
ClubStartUp CheckClubFilesAtStart(const std::filesystem::path& programFolder);

// The message for a club file, path in double quotation marks.
std::string ClubFileMessage(club_files::ClubCheck outcome, const std::filesystem::path& file);

}  // namespace brisknot::shell
