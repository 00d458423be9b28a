#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

namespace brisknot::server {

// A copy of every result's score and id per game id, kept current by the
// changes the writers announce, so that a place is counted in memory rather
// than by the database. Higher scores first; among equal scores the
// earlier result (the smaller id).
class ResultPlaces {
 public:
  using Rows = std::vector<std::pair<long long, long long>>;  // score, id
  using Load = std::function<Rows()>;

  // The place of a result with `score` and `id` among the game id's results
  // (where it would stand when it is not there). A game id not held yet is
  // read with `load`; changes heard from the start of that read on are
  // applied over it, so the copy misses nothing committed after it.
  long long Place(int gid, long long score, long long id, const Load& load);

  // A change of a game id's results as the database announces it: "+120:7"
  // or "-40:3" (score:id added or deleted). Anything else is a change not
  // known, which drops the copy.
  void Heard(int gid, std::string_view change);
  void ForgetAll();

 private:
  // Ascending order of (-score, id) is the order of places.
  using Key = std::pair<long long, long long>;
  using Tree = __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                __gnu_pbds::tree_order_statistics_node_update>;
  struct Copy {
    bool held = false;
    bool collecting = false;  // a load is under way: changes are kept aside for it
    std::uint64_t version = 0;  // raised when the copy is dropped, so a load under way is not kept
    Tree results;
    std::vector<std::pair<bool, Key>> aside;  // added?, key
  };
  static void Apply(Tree& results, bool added, const Key& key);

  std::mutex mutex_;
  std::map<int, Copy> copies_;
};

}  // namespace brisknot::server
