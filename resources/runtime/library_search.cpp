/*
 * Finds and opens the add-on libraries on disk. The search folders are built in order from the
 * program folders and the running executable's location, leaving out empty paths and repeats.
 * OpenLibrary walks those folders and takes the first file with the library's name that passes a
 * size check and opens as a container. MissingLibraryMessage gives the text shown when no copy
 * opens.
 */
#include "resources/runtime/library_search.h"

#include <algorithm>
#include <system_error>

#include "settings/words/words.h"

namespace brisknot::resources {
namespace fs = std::filesystem;
namespace {

// Larger than any library we make by far; a bigger file is not ours.
constexpr qint64 kMaxLibraryBytes = qint64(1) << 30;

// Example: an executable in /usr/bin gives /usr/lib/brisknot.
fs::path InstalledLibraryFolder(const fs::path& executableFolder) {
  return executableFolder.parent_path() / "lib" / "brisknot";
}

void AppendOnce(std::vector<fs::path>& folders, const fs::path& folder) {
  // Keeps first-seen order and skips empty paths and repeats; a program folder at the filesystem
  // root, whose parent is itself, appears only once.
  if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
}

}  // namespace

std::vector<fs::path> LibrarySearchFolders(const platform::ProgramFolders& folders, const fs::path& executableFolder) {
  std::vector<fs::path> search;
  AppendOnce(search, folders.program);
  AppendOnce(search, folders.program.parent_path());
  // With no executable folder the installed folder is left out, which keeps a relative
  // lib/brisknot out of the search.
  if (!executableFolder.empty()) AppendOnce(search, InstalledLibraryFolder(executableFolder));
  return search;
}

std::vector<fs::path> LibrarySearchFolders() {
  std::error_code error;
  // /proc/self/exe is the Linux link to the running executable; when it cannot be read the folder
  // stays empty and the installed folder is not searched.
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  const fs::path executableFolder = error ? fs::path() : executable.parent_path();
  if (const std::optional<platform::ProgramFolders> folders = platform::FindProgramFolders())
    return LibrarySearchFolders(*folders, executableFolder);
  // Without program folders the search holds only the installed folder, or nothing at all.
  std::vector<fs::path> search;
  if (!executableFolder.empty()) search.push_back(InstalledLibraryFolder(executableFolder));
  return search;
}

std::optional<ResourceContainer> OpenLibraryFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  // A size that cannot be read or that exceeds 1 GiB (1 << 30) rejects the file before it is
  // opened.
  if (error || size > std::uintmax_t(kMaxLibraryBytes)) return std::nullopt;
  return ResourceContainer::FromFile(file);
}

std::optional<ResourceContainer> OpenLibrary(AddOnLibrary library, const std::vector<fs::path>& folders) {
  for (const fs::path& folder : folders) {
    std::error_code error;
    const fs::path file = folder / LibraryFileName(library);
    // Missing files and paths whose status cannot be read are skipped.
    if (!fs::is_regular_file(file, error)) continue;
    // A copy that fails to open does not end the search; the remaining folders are still tried in
    // order.
    if (std::optional<ResourceContainer> container = OpenLibraryFile(file)) return container;
  }
  return std::nullopt;
}

std::string MissingLibraryMessage(AddOnLibrary library) {
  // The background's message was written with the blank inside its literal,
  // " QelBackG03.dll"; the text comes out the same as for every other library.
  return std::string(words::Word(words::MessageId::CannotFindFile)) + " " + std::string(LibraryFileName(library));
}

}  // namespace brisknot::resources
