/*
 * Splits a club file's bytes into its 17 fixed-width lines and joins them back. Splitting is
 * lenient about line ends but strict about the line count and every line's width, so any other
 * shape yields nothing. Joining always writes CR LF, so a file read with bare LF ends is written
 * back with CR LF.
 */
#include "club_files/club_lines.h"

#include <vector>

namespace brisknot::club_files {
namespace {

std::vector<std::string_view> SplitAtLineEnds(std::string_view bytes) {
  std::vector<std::string_view> lines;
  // A final line end leaves nothing behind, so "a\r\nb\r\n" and "a\r\nb" both give two lines, and
  // no empty last line is counted.
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // Only one CR is dropped, and only right before the LF or the end of the bytes.
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

std::optional<ClubLines> SplitClubLines(std::string_view bytes) {
  const std::vector<std::string_view> found = SplitAtLineEnds(bytes);
  // The count is 5 member lines, 10 top-ten lines, the seal line and the checksum line, which
  // makes 17.
  if (found.size() != kMemberSlots + kTopTenPlaces + 2) return std::nullopt;

  ClubLines lines;
  std::size_t next = 0;
  // Each line must have its exact width, taken in file order; a blank line inside the file is
  // empty and fails here.
  const auto take = [&](std::string& into, std::size_t length) {
    if (found[next].size() != length) return false;
    into = found[next++];
    return true;
  };
  for (std::string& member : lines.members) {
    if (!take(member, kMemberLineLength)) return std::nullopt;
  }
  for (std::string& entry : lines.topTen) {
    if (!take(entry, kTopTenLineLength)) return std::nullopt;
  }
  if (!take(lines.seal, kSealLineLength) || !take(lines.checksums, kChecksumLineLength)) {
    return std::nullopt;
  }
  return lines;
}

std::string JoinClubLines(const ClubLines& lines) {
  std::string bytes;
  const auto add = [&bytes](const std::string& line) { bytes.append(line).append("\r\n"); };
  for (const std::string& member : lines.members) add(member);
  for (const std::string& entry : lines.topTen) add(entry);
  add(lines.seal);
  add(lines.checksums);
  return bytes;
}

}  // namespace brisknot::club_files
