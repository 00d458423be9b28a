#pragma once

#include <cctype>
#include <fstream>
#include <string>

namespace brisknot::fonts::testing {

// The CJK fallback's file, as Debian installs it.
inline const std::string kCjkFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Kilobytes of the file's mappings present in this process's memory.
inline int ResidentKilobytes(const std::string& file) {
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool inFile = false;
  int kilobytes = 0;
  while (std::getline(smaps, line)) {
    if (line.rfind("Rss:", 0) == 0) {
      if (inFile) kilobytes += std::stoi(line.substr(4));
    } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
               !std::isupper(static_cast<unsigned char>(line[0]))) {  // a mapping's own line, not a field
      inFile = line.size() >= file.size() && line.compare(line.size() - file.size(), file.size(), file) == 0;
    }
  }
  return kilobytes;
}

}  // namespace brisknot::fonts::testing
