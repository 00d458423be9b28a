#include "online/club/record_tokens.h"

#include <limits>

#include "wire/protocol/integer_text.h"
#include "wire/protocol/real_number.h"

namespace brisknot::club {

const std::string* RecordTokens::Token(std::size_t n) const {
  return n >= 1 && n <= tokens_.size() ? &tokens_[n - 1] : nullptr;
}

void RecordTokens::Text(std::size_t n, std::string& field) const {
  if (const auto* token = Token(n)) field = *token;
}

void RecordTokens::Char(std::size_t n, char& field) const {
  if (const auto* token = Token(n); token && !token->empty()) field = token->front();
}

void RecordTokens::Integer(std::size_t n, std::int32_t& field) {
  const auto* token = Token(n);
  if (!token) return;
  const auto value = protocol::ParseInteger(*token, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max());
  if (value) {
    field = static_cast<std::int32_t>(*value);
  } else {
    malformed_ = true;
  }
}

void RecordTokens::Real(std::size_t n, double& field) {
  const auto* token = Token(n);
  if (!token) return;
  const auto value = protocol::ReadRealNumber(*token);
  if (value) {
    field = *value;
  } else {
    malformed_ = true;
  }
}

}  // namespace brisknot::club
