#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brisknot::platform {

// Every 8-bit text we store or send is Windows-1251, whatever the machine's
// locale; inside the program text is UTF-8. These are the only crossings.

// Every byte has a character (0x98, unassigned in the code page, maps to the
// control character U+0098 as Windows does), so decoding never fails and a
// decoded text encodes back to the same bytes.
std::string Cp1251ToUtf8(std::string_view cp1251);

// Nothing when the text is not valid UTF-8 or holds a character the code page
// cannot hold: such a text is refused, never stored with "?" in its place.
std::optional<std::string> Utf8ToCp1251(std::string_view utf8);

// Whether Utf8ToCp1251 would succeed: the test for a name the user typed.
bool IsRepresentableInCp1251(std::string_view utf8);

}  // namespace brisknot::platform
