#include "club_files/initial_club.h"

#include "platform/atomic_file.h"
#include "club_files/club_file.h"
#include "club_files/club_lines.h"
#include "club_files/club_seal.h"
#include "club_files/fixed_fields.h"
#include "club_files/member_line.h"

#include <array>
#include <string_view>

namespace brisknot::club_files {
namespace {

struct TopTenSeed {
  std::string_view name;
  int score;
};

using TopTenSeeds = std::array<TopTenSeed, kTopTenPlaces>;

// Scores run from high to low, so the seeded table already has the order EnterTopTen relies on.
constexpr TopTenSeeds kComputerTopTen = {{
    {"Margaret Hollis", 412}, {"Oliver Brandt", 365}, {"Sofia Marchetti", 318},
    {"Henrik Dahl", 276},     {"Lucia Ferreira", 231}, {"Tomas Novak", 187},
    {"Amelia Clarke", 142},   {"Viktor Sokolov", 96},  {"Elena Ruiz", 55},
    {"Jonas Weber", 20},
}};

constexpr TopTenSeeds kNetworkTopTen = {{
    {"Patrick Doyle", 388}, {"Ingrid Berg", 341},  {"Marco Bellini", 297},
    {"Hannah Fischer", 254}, {"Pavel Horak", 219},  {"Claire Dubois", 176},
    {"Samuel Price", 133},  {"Natalia Kowal", 88}, {"Erik Lindqvist", 47},
    {"Rosa Moreno", 12},
}};

// Line 16 after the game mark and "}"; free text, part of the checksums.
constexpr std::string_view kSealText = "Brisknot club file        ";
// Line 17 up to the checksums: Russian start off, marker "000" (usage report on).
constexpr std::string_view kFlagsAndMarker = "000000000 ";

std::string TopTenLine(const TopTenSeed& seed) {
  // Twenty name columns plus a six-wide right-aligned score give the 26-character entry line.
  return AlignLeft(seed.name, 20) + AlignRight(std::to_string(seed.score), 6);
}

}  // namespace

std::string InitialClubFile(ClubKind kind) {
  const TopTenSeeds& seeds = kind == ClubKind::kComputer ? kComputerTopTen : kNetworkTopTen;
  ClubLines lines;
  lines.members.fill(std::string(kEmptyMemberLine));
  for (std::size_t place = 0; place < seeds.size(); ++place) lines.topTen[place] = TopTenLine(seeds[place]);
  lines.seal = std::string(1, static_cast<char>(kClubGameId + 100)) + "}" + std::string(kSealText);
  lines.checksums = kFlagsAndMarker;
  StampChecksums(lines);
  return JoinClubLines(lines);
}

bool InstallInitialClubFiles(const std::filesystem::path& folder) {
  bool installed = true;
  for (const auto& [name, kind] : {std::pair{kComputerClubFileName, ClubKind::kComputer},
                                   std::pair{kNetworkClubFileName, ClubKind::kNetwork}}) {
    const std::filesystem::path path = folder / name;
    std::error_code error;
    // A file that exists is skipped, and so is one whose existence could not be determined;
    // neither counts as a failure.
    if (std::filesystem::exists(path, error) || error) continue;
    // The write comes first in the expression, so it runs even after an earlier failure; one
    // failed write makes the result false.
    installed = platform::WriteFileAtomically(path, InitialClubFile(kind)) && installed;
  }
  return installed;
}

}  // namespace brisknot::club_files
