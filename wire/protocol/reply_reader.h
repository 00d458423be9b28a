#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading the four reply forms the way the game reads them.
namespace brisknot::protocol {

// A two-letter marker anywhere in the reply, also inside a longer word.
bool HasMarker(std::string_view reply, std::string_view marker);
// From the last "$" that is not the final character: its digits, without a
// final digit that ends the reply. Nothing when there are no digits or they
// overflow.
std::optional<long long> ReadNumber(std::string_view reply);
// Tokens 1..n of a record's text, split at every space; consecutive spaces
// give empty tokens.
std::vector<std::string> SplitRecord(std::string_view record);
// The text of the first record, from the first "$" that is not the reply's
// last character to the next `close` or, without one, to the reply's last
// character (exclusive). Nothing when there is no such "$".
std::optional<std::string_view> RecordText(std::string_view reply, char close = '$');
// Tokens 1..n of the first record ($...$, or up to the reply's last
// character); consecutive spaces give empty tokens.
std::vector<std::string> ReadRecord(std::string_view reply);
// Up to ten records ($...*), tokens 1..n of each.
std::vector<std::vector<std::string>> ReadList(std::string_view reply);

}  // namespace brisknot::protocol
