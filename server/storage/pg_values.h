#pragma once

#include <string>
#include <string_view>

// How values the club keeps are written into PostgreSQL.
namespace brisknot::server::pg {

// Nicks compare without regard to Latin case: the key is the nick with
// Latin letters in lower case, every other byte as it is.
std::string NickKey(std::string_view nick);

// Keys of Connection::Lock, one per thing whose writers take turns.
// (brisknot_add_message takes 100000 + the chat's game id.)
inline constexpr long long kSeatsLock = 1;
inline constexpr long long kTourStandingsLock = 2;

// Topics of the change feed, as the database announces them (see
// pg_schema.cpp): a game id's results and its statistics counters, an
// account, the seats.
inline std::string ResultsTopic(int gid) { return "results " + std::to_string(gid); }
inline std::string StatsTopic(int gid) { return "stats " + std::to_string(gid); }
inline std::string AccountTopic(std::string_view nick_key) { return "account " + std::string(nick_key); }
inline constexpr const char* kSeatsTopic = "seats";

// Raw bytes (salts, hashes) travel as hexadecimal text.
std::string HexOf(std::string_view bytes);
std::string BytesOfHex(std::string_view hex);

}  // namespace brisknot::server::pg
