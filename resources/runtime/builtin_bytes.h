#pragma once

#include <cstddef>
#include <span>

namespace brisknot::resources {

// The packed built-in set as linked into the program.
std::span<const std::byte> BuiltInBytes();

}  // namespace brisknot::resources
