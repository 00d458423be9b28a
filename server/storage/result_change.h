#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "server/storage/records.h"

namespace brisknot::server {

// One result added to or deleted from a game id, as the database announces
// it: "+score:id" or "-score:id".
struct ResultChange {
  bool added = false;
  long long score = 0;
  long long id = 0;
};

std::optional<ResultChange> ParseResultChange(std::string_view text);

// Whether the change makes a copy of the game id's best `limit` results
// (higher scores first, then the earlier result) stale: an added result
// that ranks among them, or a deleted one of them. Most results a club
// keeps are no player's best of the game, so most copies outlive them.
bool ChangesTopList(const std::vector<RankedResult>& list, std::size_t limit, const ResultChange& change);

}  // namespace brisknot::server
