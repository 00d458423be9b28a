/*
 * Command-line and file-writing helpers for the art generators. One reads the output folder from
 * exactly `--out FOLDER`. The other creates the container folder and writes one file through
 * platform::WriteFileAtomically, printing to stderr when it fails.
 */
#include "artwork/sounds/output.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "platform/atomic_file.h"

namespace brisknot::sounds {

std::optional<std::filesystem::path> ArtFolderFromArguments(int argc, char** argv) {
  // Any other argument count or flag prints the usage line, naming the program from argv[0] when
  // it is present.
  if (argc == 3 && std::string_view(argv[1]) == "--out") return std::filesystem::path(argv[2]);
  std::fprintf(stderr, "usage: %s --out ART_FOLDER\n", argc > 0 ? argv[0] : "generator");
  return std::nullopt;
}

bool WriteArt(const std::filesystem::path& artFolder, std::string_view container, std::string_view fileName,
              std::string_view bytes) {
  const std::filesystem::path folder = artFolder / container;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // A failure to create the folder and a failure to write the file produce the same message.
  if (error || !platform::WriteFileAtomically(folder / fileName, bytes)) {
    std::fprintf(stderr, "cannot write %s\n", (folder / fileName).c_str());
    return false;
  }
  return true;
}

}  // namespace brisknot::sounds
