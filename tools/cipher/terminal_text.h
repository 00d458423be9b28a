#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisknot::cipher_tool {

// The character encoding of the terminal, as the user's locale names it
// (for example "UTF-8").
std::string TerminalCodeset();

// Stored values are Windows-1251; what a person types and reads is in the
// terminal's encoding. Nothing when a character has no place on the other
// side or the input is not valid in its encoding.
std::optional<std::string> TerminalToCp1251(std::string_view text, const std::string& codeset);
std::optional<std::string> Cp1251ToTerminal(std::string_view bytes, const std::string& codeset);

}  // namespace brisknot::cipher_tool
