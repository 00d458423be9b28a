#pragma once

#include <string>
#include <string_view>

// How values the club keeps are written into PostgreSQL.
namespace brisknot::server::pg {

// Nicks compare without regard to Latin case: the key is the nick with
// Latin letters in lower case, every other byte as it is.
std::string NickKey(std::string_view nick);

// Keys of Connection::Lock, one per thing whose writers take turns.
inline constexpr long long kSeatsLock = 1;
inline constexpr long long kTourStandingsLock = 2;
// The results (or chat) of one game id; game ids stay below 100000.
inline long long ResultsLock(int gid) { return 100000 + gid; }

// Raw bytes (salts, hashes) travel as hexadecimal text.
std::string HexOf(std::string_view bytes);
std::string BytesOfHex(std::string_view hex);

}  // namespace brisknot::server::pg
