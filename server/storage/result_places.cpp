#include "server/storage/result_places.h"

#include "server/storage/result_change.h"

namespace brisknot::server {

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
  const auto parsed = ParseResultChange(change);
  if (!parsed) {
    copy = Copy{.version = copy.version + 1};
    return;
  }
  const std::pair<bool, Key> keyed{parsed->added, {-parsed->score, parsed->id}};
  if (copy.held) {
    Apply(copy.results, keyed.first, keyed.second);
  } else if (copy.collecting) {
    copy.aside.push_back(keyed);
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
