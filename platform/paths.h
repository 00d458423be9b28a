#pragma once

#include <filesystem>
#include <string_view>
#include <functional>
#include <optional>
#include <string>

namespace brisknot::platform {

// The club files whose presence beside the executable marks a portable install.
inline constexpr std::string_view kComputerClubFileName = "Brisknot.clb";  // games against the computer
inline constexpr std::string_view kNetworkClubFileName = "Brisknot.net";   // network games

// The per-user folders: <data home>/Qel/Brisknot, the games of the family
// sharing Qel.
inline constexpr const char* kFamilyFolderName = "Qel";
inline constexpr const char* kProgramFolderName = "Brisknot";

struct ProgramFolders {
  // Settings, club files, History and GIFGame.
  std::filesystem::path program;
  // Shared by the games of the family: the saved log-in, chat and news state,
  // radio files, add-on libraries.
  std::filesystem::path family;
};

// The environment values the rule reads; empty when unset.
struct UserEnvironment {
  std::string xdgDataHome;
  std::string home;
};

// How the rule looks at the disk, so that it can be tried without one.
struct FolderProbe {
  std::function<bool(const std::filesystem::path&)> isWritableFolder;
  std::function<bool(const std::filesystem::path&)> isFile;
};

// The one rule for where files live. The executable's folder is the program
// folder when it is writable and holds both club files (a portable install);
// otherwise the program folder is Qel/Brisknot under the XDG data home
// ($XDG_DATA_HOME when absolute, else $HOME/.local/share). The family folder is
// the program folder's parent. Nothing when neither can be used. The working
// directory never takes part: a game started from elsewhere must find its files.
// An empty `executableFolder` means it is unknown.
std::optional<ProgramFolders> ChooseProgramFolders(const std::filesystem::path& executableFolder,
                                                   const UserEnvironment& environment,
                                                   const FolderProbe& probe);

// The rule applied to this process: the executable's folder from
// /proc/self/exe, the real environment and disk. Creates the per-user folder
// when that is the one chosen. Nothing when no usable folder can be found or
// made. Putting the initial club files in place is the club files' business.
std::optional<ProgramFolders> FindProgramFolders();

}  // namespace brisknot::platform
