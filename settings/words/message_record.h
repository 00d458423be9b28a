#pragma once

// The compiled-in form of one row of words.tbl; the generated table is an array
// of these, in the order of MessageId.

#include <array>
#include <cstddef>
#include <string_view>

#include "settings/words/message_id.h"
#include "settings/words/table_format.h"

namespace brisknot::words::detail {

struct MessageRecord {
  std::string_view id;
  bool russianOnly;
  std::array<std::string_view, kTextsPerMessage> texts;
};

extern const std::array<MessageRecord, kMessageCount> kMessages;

}  // namespace brisknot::words::detail
