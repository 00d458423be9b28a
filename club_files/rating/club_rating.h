#pragma once

// The club rating: the mean of the members' match differences, in tens.
namespace brisknot::club_files {

inline constexpr double kHighestClubRating = 99.99;

// The rating after a match: (gamesBefore * ratingBefore + difference / 10) /
// gamesNow, rounded to six decimals (halves to even) and kept within
// -99.99 .. 99.99. A match count below 1 cannot divide; the old rating stays.
double NextClubRating(int gamesBefore, double ratingBefore, int matchDifference, int gamesNow);

}  // namespace brisknot::club_files
