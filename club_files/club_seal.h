#pragma once

#include "club_files/club_lines.h"

// What makes a club file trustworthy: the game mark of line 16 and the three
// checksums of line 17 over lines 1 to 16.
namespace brisknot::club_files {

struct ClubChecksums {
  int allBytes = 0;        // every byte of lines 1 to 16 joined without line ends
  int evenPositions = 0;   // bytes at positions 2, 4, 6, ... (counted from 1)
  int thirdPositions = 0;  // bytes at positions 3, 6, 9, ...

  friend bool operator==(const ClubChecksums&, const ClubChecksums&) = default;
};

ClubChecksums ComputeChecksums(const ClubLines& lines);

// Writes fresh checksums into columns 11 to 28 of line 17; columns 1 to 10
// (language flag, marker field) keep their content.
void StampChecksums(ClubLines& lines);

// True when line 16 starts with the game mark and "}" and line 17 holds the
// checksums of lines 1 to 16.
bool IsSealed(const ClubLines& lines);

// Line 17, columns 7 to 9: "idd" switches off the usage report.
std::string MarkerField(const ClubLines& lines);

}  // namespace brisknot::club_files
