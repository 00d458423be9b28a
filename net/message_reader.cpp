#include "message_reader.h"

#include <array>

#include "engine/card.h"
#include "engine/deck.h"
#include "net/game_messages.h"
#include "net/variable_messages.h"
#include "net/wire_pattern.h"

namespace brisknot::net {
namespace {

// The deal string: "b", 52 cards of a rank and a suit character, 208 digits
// and the variant digit. The engine checks the cards themselves once whole.
Match MatchDeal(std::string_view text) {
  constexpr std::size_t kCardsEnd = 1 + 2 * engine::kDeckSize;
  constexpr std::size_t kDigitsEnd = engine::kDealStringLength - 1;
  const std::size_t checked = std::min(text.size(), engine::kDealStringLength);
  for (std::size_t i = 0; i < checked; ++i) {
    const char c = text[i];
    bool fits;
    if (i == 0) {
      fits = c == 'b';
    } else if (i < kCardsEnd) {
      fits = i % 2 == 1 ? engine::RankOrdinal(c) != engine::kNoRank : engine::SuitIndex(c) >= 0;
    } else if (i < kDigitsEnd) {
      fits = c >= '0' && c <= '9';
    } else {
      fits = c >= '1' && c <= '3';
    }
    if (!fits) return Match::No;
  }
  return text.size() >= engine::kDealStringLength ? Match::Whole : Match::Prefix;
}

struct FixedMatch {
  Match match;
  MessageKind kind;
  std::size_t length;
};

// The messages of a fixed length: these can also end a handshake or chat line
// that a peer sent without padding.
FixedMatch MatchMove(std::string_view text) {
  if (!text.empty() && text[0] == 'h') return {MatchGameMessage(text), MessageKind::Game, kGameMessageLength};
  if (!text.empty() && text[0] == 'b') return {MatchDeal(text), MessageKind::Deal, engine::kDealStringLength};
  return {Match::No, MessageKind::Game, 0};
}

struct VariableLayout {
  MessageKind kind;
  std::string_view header;
  std::size_t max_length;
};

constexpr std::array<VariableLayout, 3> kVariableLayouts = {{
    {MessageKind::Chat, kChatHeader, kChatMaxLength},
    {MessageKind::JoinRequest, kJoinRequestHeader, kJoinRequestMaxLength},
    {MessageKind::JoinReply, kJoinReplyHeader, kJoinReplyMaxLength},
}};

// Where a message of no fixed length that starts `text` ends, or nothing
// while that is not yet known.
std::optional<std::size_t> VariableEnd(const VariableLayout& layout, std::string_view text, bool quiet) {
  for (std::size_t end = layout.header.size(); end < layout.max_length; ++end) {
    if (end >= text.size()) {
      if (quiet) return text.size();
      return std::nullopt;
    }
    const Match next = MatchMove(text.substr(end)).match;
    if (next == Match::Whole) return end;
    // The rest may still turn out to be a move that follows a short line.
    if (next == Match::Prefix && !quiet) return std::nullopt;
  }
  return layout.max_length;
}

}  // namespace

void MessageReader::Append(std::string_view bytes) { buffer_.append(bytes); }

void MessageReader::Consume(std::size_t count) {
  start_ += count;
  // Compact now and then, so that dropping garbage byte by byte stays linear.
  if (start_ == buffer_.size() || start_ > 4096) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
}

std::optional<WireMessage> MessageReader::Next(bool quiet) {
  while (HoldsPartial()) {
    const std::string_view text = Pending();
    const auto take = [&](MessageKind kind, std::size_t length) {
      WireMessage message{kind, std::string(text.substr(0, length))};
      Consume(length);
      return message;
    };

    const FixedMatch move = MatchMove(text);
    if (move.match == Match::Whole) return take(move.kind, move.length);
    if (move.match == Match::Prefix) return std::nullopt;

    const Match abort = MatchPattern(kAbort, text);
    if (abort == Match::Whole) return take(MessageKind::Abort, kAbort.size());
    if (abort == Match::Prefix) return std::nullopt;

    for (const VariableLayout& layout : kVariableLayouts) {
      const Match header = MatchPattern(layout.header, text);
      if (header == Match::No) continue;
      if (header == Match::Prefix) return std::nullopt;
      const auto end = VariableEnd(layout, text, quiet);
      if (!end) return std::nullopt;
      return take(layout.kind, *end);
    }
    Consume(1);  // nothing can start here
    ++dropped_;
  }
  return std::nullopt;
}

}  // namespace brisknot::net
