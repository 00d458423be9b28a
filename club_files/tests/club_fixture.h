#pragma once

#include "club_files/club_lines.h"
#include "club_files/club_seal.h"
#include "club_files/member_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace brisknot::club_files::testing {

struct Member {
  const char* name;
  double rating;
  int matches;
  int cycleScore;
};

// A sealed club with the given members (best first) and a top ten scoring
// 100, 90, ..., 10 for "Top1" to "Top10".
inline ClubLines MakeClub(const std::vector<Member>& members) {
  ClubLines lines;
  lines.members.fill(std::string(kEmptyMemberLine));
  for (std::size_t i = 0; i < members.size(); ++i) {
    const Member& m = members[i];
    lines.members[i] = FormatMemberLine({m.name, m.rating, m.matches, m.cycleScore, "pw"});
  }
  for (std::size_t i = 0; i < lines.topTen.size(); ++i) {
    const std::string name = "Top" + std::to_string(i + 1);
    const std::string score = std::to_string(100 - 10 * static_cast<int>(i));
    lines.topTen[i] = name + std::string(20 - name.size(), ' ') + std::string(6 - score.size(), ' ') + score;
  }
  lines.seal = std::string("\xBE}") + std::string(26, ' ');
  lines.checksums = std::string(10, '0');
  StampChecksums(lines);
  return lines;
}

inline ClubLines FullClub() {
  return MakeClub({{"Anna", 5.0, 12, 40}, {"Boris", 4.0, 30, -15}, {"Clara", 3.0, 7, 8},
                   {"Dmitri", 2.0, 41, 0}, {"Eva", 1.0, 3, -2}});
}

inline std::string Name(const std::string& line) {
  const std::string name = line.substr(0, 20);
  return name.substr(0, name.find_last_not_of(' ') + 1);
}

// A fresh folder per test, removed afterwards.
class ClubFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("brisknot-club-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;
};

}  // namespace brisknot::club_files::testing
