#include "server/storage/result_places.h"

#include <charconv>
#include <optional>

namespace brisknot::server {
namespace {

// "+score:id" or "-score:id".
std::optional<std::pair<bool, std::pair<long long, long long>>> ParseChange(std::string_view change) {
  if (change.size() < 4 || (change[0] != '+' && change[0] != '-')) return std::nullopt;
  long long score = 0, id = 0;
  const char* end = change.data() + change.size();
  const auto [after_score, score_error] = std::from_chars(change.data() + 1, end, score);
  if (score_error != std::errc() || after_score == end || *after_score != ':') return std::nullopt;
  const auto [after_id, id_error] = std::from_chars(after_score + 1, end, id);
  if (id_error != std::errc() || after_id != end) return std::nullopt;
  return std::pair{change[0] == '+', std::pair{-score, id}};
}

}  // namespace

long long ResultPlaces::Place(int gid, long long score, long long id, const Load& load) {
  const Key key{-score, id};
  std::uint64_t version;
  {
    std::lock_guard lock(mutex_);
    Copy& copy = copies_[gid];
    if (copy.held) return static_cast<long long>(copy.results.order_of_key(key)) + 1;
    if (!copy.collecting) {
      copy.collecting = true;
      copy.aside.clear();
    }
    version = copy.version;
  }
  Tree results;
  for (const auto& [row_score, row_id] : load()) results.insert({-row_score, row_id});
  std::lock_guard lock(mutex_);
  Copy& copy = copies_[gid];
  if (copy.held) return static_cast<long long>(copy.results.order_of_key(key)) + 1;
  if (copy.version != version) return static_cast<long long>(results.order_of_key(key)) + 1;
  // The changes heard since the read began, in order: each result ends as
  // its last change left it, whether the read saw that change or not.
  for (const auto& [added, change_key] : copy.aside) Apply(results, added, change_key);
  copy.aside.clear();
  copy.collecting = false;
  copy.held = true;
  copy.results = std::move(results);
  return static_cast<long long>(copy.results.order_of_key(key)) + 1;
}

void ResultPlaces::Heard(int gid, std::string_view change) {
  std::lock_guard lock(mutex_);
  const auto found = copies_.find(gid);
  if (found == copies_.end()) return;
  Copy& copy = found->second;
  const auto parsed = ParseChange(change);
  if (!parsed) {
    copy = Copy{.version = copy.version + 1};
  } else if (copy.held) {
    Apply(copy.results, parsed->first, parsed->second);
  } else if (copy.collecting) {
    copy.aside.push_back(*parsed);
  }
}

void ResultPlaces::ForgetAll() {
  std::lock_guard lock(mutex_);
  for (auto& [gid, copy] : copies_) copy = Copy{.version = copy.version + 1};
}

void ResultPlaces::Apply(Tree& results, bool added, const Key& key) {
  if (added) {
    results.insert(key);
  } else {
    results.erase(key);
  }
}

}  // namespace brisknot::server
