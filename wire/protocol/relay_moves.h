#pragma once

#include <optional>
#include <string>
#include <string_view>

// The words of the tournament relay's records, spelt once for both seats and
// the relay, and the rules each table plays.
namespace brisknot::protocol::relay {

inline constexpr std::string_view kConnect = "connect";
inline constexpr std::string_view kBegin = "hbegin";
inline constexpr std::string_view kTake = "htake";
inline constexpr std::string_view kDiscard = "hputskucha";
inline constexpr std::string_view kKnock = "hputsstol";
inline constexpr std::string_view kDealEnd = "hendpu";
inline constexpr std::string_view kMatchEnd = "hendko";
inline constexpr std::string_view kNextDeal = "bnext";
inline constexpr std::string_view kTimeOut = "TOut";
inline constexpr char kChat = 's';
inline constexpr char kResult = 'o';

enum class MoveWord { Begin, Take, Discard, Knock, DealEnd, MatchEnd };

// A move record's payload, read: what it names, checked for form only.
struct Move {
  MoveWord word;
  int source = 0;            // Take: 1 the discard pile, 2 the stock
  char card[2] = {0, 0};     // Discard: the card's two Windows-1251 bytes
  int slot = 0;              // Knock: 1..11
};

// Nothing when the payload is no move or a move in a wrong form.
std::optional<Move> ReadMove(std::string_view payload);
std::string WriteMove(const Move& move);

// "o" with the first and the second seat's points, right-aligned in five
// characters each.
std::string ResultPayload(long long first_seat_points);
std::optional<long long> ReadResultPayload(std::string_view payload);

// Tables 1 to 4 play classic gin rummy (1), 5 to 7 Oklahoma (2), 8 to 10
// straight gin (3).
int RulesOfTable(int table);

}  // namespace brisknot::protocol::relay
