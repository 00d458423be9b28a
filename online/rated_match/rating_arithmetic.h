#pragma once

#include <string>

// The global rating's arithmetic. With n rated matches whose match
// differences sum to S the rating is R = S / n + n / 20; the club keeps n and
// R, so S is recovered as n * (R - n / 20).
namespace brisknot::rated {

inline constexpr int kCycleMatches = 20;
inline constexpr int kAdvanceCharge = 100;

double DifferenceSum(int matches, double rating);
double RatingOf(double differenceSum, int matches);
// The record's rating once one more match is charged as lost by the advance.
double ChargedRating(int matches, double rating);
// The charged record's rating once its match ended with `difference`: the
// advance is refunded and the difference counted. `matches` counts the
// charged match, so it is at least 1.
double SettledRating(int matches, double rating, int difference);

// Qels for a cycle's place in the account table: 25, 10 or nothing.
int CycleReward(long long place);

// Three decimals with a comma: 12.5 -> "12,500".
std::string RatingText(double rating);

}  // namespace brisknot::rated
