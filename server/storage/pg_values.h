#pragma once

#include <string>
#include <string_view>

// How values the club keeps are written into PostgreSQL.
namespace brisknot::server::pg {

// Nicks compare without regard to Latin case: the key is the nick with
// Latin letters in lower case, every other byte as it is.
std::string NickKey(std::string_view nick);

// Raw bytes (salts, hashes) travel as hexadecimal text.
std::string HexOf(std::string_view bytes);
std::string BytesOfHex(std::string_view hex);

}  // namespace brisknot::server::pg
