#include "server/storage/result_change.h"

#include <algorithm>
#include <charconv>

namespace brisknot::server {

std::optional<ResultChange> ParseResultChange(std::string_view text) {
  if (text.size() < 4 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  ResultChange change{text[0] == '+', 0, 0};
  const char* end = text.data() + text.size();
  const auto [after_score, score_error] = std::from_chars(text.data() + 1, end, change.score);
  if (score_error != std::errc() || after_score == end || *after_score != ':') return std::nullopt;
  const auto [after_id, id_error] = std::from_chars(after_score + 1, end, change.id);
  if (id_error != std::errc() || after_id != end) return std::nullopt;
  return change;
}

bool ChangesTopList(const std::vector<RankedResult>& list, std::size_t limit, const ResultChange& change) {
  if (!change.added) {
    return std::any_of(list.begin(), list.end(), [&](const RankedResult& r) { return r.result.id == change.id; });
  }
  // Short of `limit`, the list holds every result of the game id.
  if (list.size() < limit) return true;
  if (list.empty()) return false;
  const Result& last = list.back().result;
  return change.score > last.score || (change.score == last.score && change.id < last.id);
}

}  // namespace brisknot::server
