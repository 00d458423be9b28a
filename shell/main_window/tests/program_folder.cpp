/*
 * Builds the installed layout in order: the program folder, then its settings file, the initial
 * club files inside it, and the club address file beside it.
 */
#include "shell/main_window/tests/program_folder.h"

#include <fstream>

#include "online/club/club_addresses.h"
#include "settings/inifile/settings_writer.h"
#include "club_files/initial_club.h"
#include "shell/main_window/main_window.h"

namespace brisknot::shell::testing {

std::filesystem::path PrepareProgramFolder(const std::filesystem::path& family, words::Language language,
                                           settings::WindowSize size, const std::string& clubBase) {
  const std::filesystem::path program = family / "Brisknot";
  std::filesystem::create_directories(program);
  settings::Settings chosen;
  chosen.language = int(language);
  chosen.windowSize = size;
  settings::WriteSettings(program / kSettingsFileName, chosen);
  club_files::InstallInitialClubFiles(program);
  // The base is written as one line, and the temporary stream closes at the end of the statement,
  // before the path is returned.
  std::ofstream(family / club::kClubAddressFileName) << clubBase << "\n";
  return program;
}

}  // namespace brisknot::shell::testing
