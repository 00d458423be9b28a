#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "wire/protocol/reply_reader.h"

// The tokens of one reply record, read into a record's fields. A token that
// is not there leaves its field at its pre-set value; an integer or a real
// number that does not read marks the record as malformed.
namespace brisknot::club {

class RecordTokens {
 public:
  explicit RecordTokens(std::vector<std::string> tokens) : tokens_(std::move(tokens)) {}

  // The reply held the record and every number in it read.
  bool Parsed() const { return !tokens_.empty() && !malformed_; }

  // Token `n`, counted from 1.
  void Text(std::size_t n, std::string& field) const;
  // The first character, when the token is not empty.
  void Char(std::size_t n, char& field) const;
  void Integer(std::size_t n, std::int32_t& field);
  void Real(std::size_t n, double& field);

 private:
  const std::string* Token(std::size_t n) const;

  std::vector<std::string> tokens_;
  bool malformed_ = false;
};

// Each record of a list reply read by `fill` into the next entry; false
// when a number in one of them did not read.
template <typename Entry, std::size_t N, typename Fill>
bool ReadListInto(std::string_view answer, std::array<Entry, N>& entries, Fill fill) {
  bool parsed = true;
  std::size_t entry = 0;
  for (auto& record : protocol::ReadList(answer)) {
    if (entry == N) break;
    RecordTokens tokens(std::move(record));
    fill(tokens, entries[entry++]);
    parsed = parsed && tokens.Parsed();
  }
  return parsed;
}

}  // namespace brisknot::club
