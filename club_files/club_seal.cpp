#include "club_files/club_seal.h"

#include "club_files/fixed_fields.h"

#include <charconv>

namespace brisknot::club_files {
namespace {

constexpr unsigned char kGameMark = kClubGameId + 100;
constexpr std::size_t kChecksumWidth = 6;
constexpr std::size_t kFirstChecksumColumn = 11;

std::string ChecksumField(int sum) {
  return AlignRight(std::to_string(sum), kChecksumWidth, '0');
}

std::optional<int> ReadChecksumField(std::string_view field) {
  for (const char ch : field) {
    // Blanks or signs make the field unreadable, and an unreadable field never equals a computed
    // sum.
    if (ch < '0' || ch > '9') return std::nullopt;
  }
  int value = 0;
  std::from_chars(field.data(), field.data() + field.size(), value);
  return value;
}

std::string_view StoredChecksum(const ClubLines& lines, std::size_t index) {
  // Indexes 0, 1 and 2 give columns 11-16, 17-22 and 23-28.
  const std::size_t first = kFirstChecksumColumn + index * kChecksumWidth;
  return Columns(lines.checksums, first, first + kChecksumWidth - 1);
}

}  // namespace

ClubChecksums ComputeChecksums(const ClubLines& lines) {
  ClubChecksums sums;
  std::size_t position = 0;
  const auto add = [&](const std::string& line) {
    for (const char ch : line) {
      const int byte = static_cast<unsigned char>(ch);
      ++position;
      sums.allBytes += byte;
      if (position % 2 == 0) sums.evenPositions += byte;
      if (position % 3 == 0) sums.thirdPositions += byte;
    }
  };
  for (const std::string& member : lines.members) add(member);
  for (const std::string& entry : lines.topTen) add(entry);
  add(lines.seal);
  return sums;
}

void StampChecksums(ClubLines& lines) {
  const ClubChecksums sums = ComputeChecksums(lines);
  lines.checksums.resize(kFirstChecksumColumn - 1, ' ');
  lines.checksums += ChecksumField(sums.allBytes);
  lines.checksums += ChecksumField(sums.evenPositions);
  lines.checksums += ChecksumField(sums.thirdPositions);
}

bool IsSealed(const ClubLines& lines) {
  // The byte is compared as unsigned because 190 does not fit a signed char.
  if (static_cast<unsigned char>(lines.seal[0]) != kGameMark || lines.seal[1] != '}') return false;
  const ClubChecksums sums = ComputeChecksums(lines);
  return ReadChecksumField(StoredChecksum(lines, 0)) == sums.allBytes &&
         ReadChecksumField(StoredChecksum(lines, 1)) == sums.evenPositions &&
         ReadChecksumField(StoredChecksum(lines, 2)) == sums.thirdPositions;
}

std::string MarkerField(const ClubLines& lines) {
  return std::string(Columns(lines.checksums, 7, 9));
}

}  // namespace brisknot::club_files
