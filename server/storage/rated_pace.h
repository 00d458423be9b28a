#pragma once

// What the club notes of an account's rated play beside its game record,
// never sent: the registered match's charge and the cycle's score before
// it, the cycles completed on one day and the latest cycle's score.
namespace brisknot::server {

struct RatedPace {
  long long charged_at_ms = 0;  // when the registered match was charged
  long long score_before_charge = 0;
  long long day = 0;  // days since 1970 (UTC) that cycles_on_day counts
  long long cycles_on_day = 0;
  long long cycle_score = 0;  // the general score of the latest completed cycle
};

}  // namespace brisknot::server
