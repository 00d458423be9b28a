#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The fixed shape of a club file: 17 lines of fixed width, CR LF ended.
namespace brisknot::club_files {

inline constexpr int kClubGameId = 90;
inline constexpr int kMemberSlots = 5;
inline constexpr int kTopTenPlaces = 10;
inline constexpr std::size_t kMemberLineLength = 59;
inline constexpr std::size_t kTopTenLineLength = 26;
inline constexpr std::size_t kSealLineLength = 28;
inline constexpr std::size_t kChecksumLineLength = 28;

struct ClubLines {
  std::array<std::string, kMemberSlots> members;  // lines 1 to 5, best rating first
  std::array<std::string, kTopTenPlaces> topTen;  // lines 6 to 15, place 1 first
  std::string seal;                               // line 16: game mark, "}", free text
  std::string checksums;                          // line 17: flags, marker, three checksums
};

// The lines of a file of exactly the right shape; nothing otherwise. Lines may
// end in CR LF or a bare LF, and the last line end may be missing.
std::optional<ClubLines> SplitClubLines(std::string_view bytes);

// The file's bytes, every line ended by CR LF.
std::string JoinClubLines(const ClubLines& lines);

// Characters `first` to `last` of a line, counted from 1 as the layout does.
inline std::string_view Columns(std::string_view line, std::size_t first, std::size_t last) {
  return line.substr(first - 1, last - first + 1);
}

}  // namespace brisknot::club_files
