/*
 * Builds the '$'-delimited reply forms from tokens joined by single spaces.
 */
#include "wire/protocol/reply_forms.h"

namespace brisknot::protocol::reply {
namespace {

std::string JoinTokens(const std::vector<std::string>& tokens) {
  std::string text;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (i) text += ' ';
    text += tokens[i];
  }
  return text;
}

}  // namespace

// Replies are appended piece by piece: g++ 12 warns falsely about
// "$" + std::string.
std::string Number(long long value) {
  std::string text(1, '$');
  text += std::to_string(value);
  text += '$';
  return text;
}

std::string Record(const std::vector<std::string>& tokens) {
  std::string text(1, '$');
  text += JoinTokens(tokens);
  text += '$';
  return text;
}

// Each call appends "$tokens*", so {"a","b"} adds "$a b*". List itself does not cap the count of
// records.
void List::Add(const std::vector<std::string>& tokens) {
  text_ += '$';
  text_ += JoinTokens(tokens);
  text_ += '*';
}

}  // namespace brisknot::protocol::reply
