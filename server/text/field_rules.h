#pragma once

#include <string>
#include <string_view>

// What the club accepts in a request field, and how a stored value is made
// safe to put into a reply. Every text is Windows-1251 bytes.
namespace brisknot::server {

// Latin and Cyrillic letters, digits and "!(),-.@_": the characters of an
// account field.
bool IsFieldCharacter(char c);
bool IsCyrillicLetter(char c);

// Account nicks, passwords and e-mails are Latin only; a Passport name (top
// ten results, chat) may be Cyrillic.
bool IsAccountNick(std::string_view text);
bool IsPassportName(std::string_view text);
bool IsPassword(std::string_view text);
bool IsCity(std::string_view text);
bool IsEmail(std::string_view text);
// "c-nnn": continent 1..6, then the country's index.
bool IsCountryCode(std::string_view text);
// The country's short name; may be empty (one country has none).
bool IsCountryShortName(std::string_view text);
bool IsSex(std::string_view text);
// Short reserved texts and dates: field characters only, at most `limit`.
bool IsPlainText(std::string_view text, std::size_t limit);

// A reply token: spaces become "_", the separators "$", "*", "~" and control
// characters are dropped, and the text is cut to `limit` bytes.
std::string ToToken(std::string_view text, std::size_t limit = 256);
// A profile text travels between "~" separators: spaces stay, "$", "~" and
// control characters are dropped.
std::string ToProfileText(std::string_view text, std::size_t limit);

}  // namespace brisknot::server
