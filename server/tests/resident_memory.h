#pragma once

#include <sys/types.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace brisknot::server::testing {

// The resident memory of a process (VmRSS), in bytes; 0 when it cannot be
// read. `pid` 0 is this process.
inline std::uint64_t ResidentBytes(pid_t pid = 0) {
  std::ifstream status(pid ? "/proc/" + std::to_string(pid) + "/status" : std::string("/proc/self/status"));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stoull(line.substr(6)) * 1024;  // given in kB
  }
  return 0;
}

}  // namespace brisknot::server::testing
