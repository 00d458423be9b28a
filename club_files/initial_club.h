#pragma once

#include <filesystem>
#include <string>

// The club files a fresh install starts with: five free slots and a top ten
// to beat.
namespace brisknot::club_files {

enum class ClubKind { kComputer, kNetwork };

// The whole initial file, sound and sealed.
std::string InitialClubFile(ClubKind kind);

// Puts the initial files into `folder` where they are missing; existing files
// are never touched. False when a missing file could not be written.
bool InstallInitialClubFiles(const std::filesystem::path& folder);

}  // namespace brisknot::club_files
