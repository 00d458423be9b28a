#pragma once

#include "wire/cipher/text_cipher.h"

// The four keys of the stored addresses. The configuration and account keys
// must match the club server's `config_key` and `account_key`.
namespace brisknot::club {

inline constexpr online::CipherKey kConfigKey = 14940;
// Also enciphers the password in the saved log-in.
inline constexpr online::CipherKey kAccountKey = 20967;
inline constexpr online::CipherKey kTournamentKey = 27437;
inline constexpr online::CipherKey kNewsKey = 19601;

}  // namespace brisknot::club
