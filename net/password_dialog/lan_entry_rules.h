#pragma once

// The checks of the welcome dialog's network boxes, without any widgets.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisknot::net {

// The port box takes digits only, the address box digits and points: a box
// holding anything else goes back to its remembered value.
bool HoldsOnlyDigits(std::string_view text);
bool HoldsOnlyDigitsAndPoints(std::string_view text);

// A server address as the player may type it: four groups of one to three
// digits joined by three points. The groups' values are not checked: a
// connection to a host that does not exist fails like any other.
bool IsServerAddress(std::string_view text);

// The port the box names, 1 to 65535; nothing when the box is empty, holds
// anything but digits, or names no port.
std::optional<std::uint16_t> PortNumber(std::string_view text);

// What the own-address boxes show, one per box: this computer's interface
// addresses without repeats, and last the loopback, which always works for a
// second copy of the game on the same computer. At most `boxes` entries.
inline constexpr std::string_view kLoopbackAddress = "127.0.0.1";

// The club's answer to "what is my address", when it is an address: blanks
// and line ends around it are dropped; anything else is no answer.
std::optional<std::string> OutsideAddress(std::string_view answer);
std::vector<std::string> AddressesToShow(const std::vector<std::string>& interfaceAddresses, std::size_t boxes);

}  // namespace brisknot::net
