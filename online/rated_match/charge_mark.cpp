#include "online/rated_match/charge_mark.h"

namespace brisknot::rated {
namespace {

// The club keeps twenty characters of R2 and drops "$", "*" and "~".
std::string Mark(int matches) { return "@" + std::to_string(matches) + "@"; }

// R2 without a mark left by a match that was charged and never settled.
std::string Reserved(const std::string& r2) {
  if (!r2.starts_with('@')) return r2;
  const auto close = r2.find('@', 1);
  return close == std::string::npos ? r2 : r2.substr(close + 1);
}

}  // namespace

std::string WithChargeMark(const std::string& r2, int matches) { return Mark(matches) + Reserved(r2); }

std::optional<std::string> WithoutChargeMark(const std::string& r2, int matches) {
  const std::string mark = Mark(matches);
  if (!r2.starts_with(mark)) return std::nullopt;
  const std::string rest = r2.substr(mark.size());
  return rest.empty() ? "#" : rest;
}

}  // namespace brisknot::rated
