#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace brisknot::addons::testing {

// The process's peak resident memory so far (VmHWM), in bytes; 0 when the
// system does not tell.
inline std::uint64_t PeakMemoryBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) * 1024;  // given in kB
  }
  return 0;
}

}  // namespace brisknot::addons::testing
