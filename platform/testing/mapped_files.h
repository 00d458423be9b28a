#pragma once

#include <fstream>
#include <string>

namespace brisknot::platform::testing {

// Whether a file whose path holds `name` is mapped into this process: a
// library loaded, a font opened.
inline bool Mapped(const std::string& name) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    if (line.find(name) != std::string::npos) return true;
  }
  return false;
}

}  // namespace brisknot::platform::testing
