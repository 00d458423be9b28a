#include "paths.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace brisknot::platform {
namespace fs = std::filesystem;
namespace {

bool IsPortableInstall(const fs::path& folder, const FolderProbe& probe) {
  return !folder.empty() && probe.isWritableFolder(folder) && probe.isFile(folder / kComputerClubFileName) &&
         probe.isFile(folder / kNetworkClubFileName);
}

// XDG rules: a relative $XDG_DATA_HOME is invalid and ignored.
std::optional<fs::path> DataHome(const UserEnvironment& environment) {
  const fs::path xdg = environment.xdgDataHome;
  if (xdg.is_absolute()) return xdg;
  const fs::path home = environment.home;
  if (home.is_absolute()) return home / ".local" / "share";
  return std::nullopt;
}

// "/opt/brisknot/" names the same folder as "/opt/brisknot", and its parent is "/opt".
fs::path WithoutTrailingSeparator(const fs::path& folder) {
  return folder.has_filename() ? folder : folder.parent_path();
}

fs::path ExecutableFolder() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : executable.parent_path();
}

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

const FolderProbe kDiskProbe{
    [](const fs::path& folder) {
      std::error_code error;
      return fs::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
    },
    [](const fs::path& file) {
      std::error_code error;
      return fs::is_regular_file(file, error);
    },
};

}  // namespace

std::optional<ProgramFolders> ChooseProgramFolders(const fs::path& executableFolder,
                                                   const UserEnvironment& environment,
                                                   const FolderProbe& probe) {
  const fs::path portable = WithoutTrailingSeparator(executableFolder);
  if (IsPortableInstall(portable, probe)) return ProgramFolders{portable, portable.parent_path()};
  const std::optional<fs::path> dataHome = DataHome(environment);
  if (!dataHome) return std::nullopt;
  const fs::path family = *dataHome / kFamilyFolderName;
  return ProgramFolders{family / kProgramFolderName, family};
}

std::optional<ProgramFolders> FindProgramFolders() {
  const UserEnvironment environment{EnvironmentValue("XDG_DATA_HOME"), EnvironmentValue("HOME")};
  std::optional<ProgramFolders> folders = ChooseProgramFolders(ExecutableFolder(), environment, kDiskProbe);
  if (!folders) return std::nullopt;
  std::error_code error;
  fs::create_directories(folders->program, error);
  if (error || !kDiskProbe.isWritableFolder(folders->program)) return std::nullopt;
  return folders;
}

}  // namespace brisknot::platform
