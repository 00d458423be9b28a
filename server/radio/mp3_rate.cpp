#include "server/radio/mp3_rate.h"

#include <array>
#include <cstddef>

namespace brisknot::server::radio {
namespace {

// Layer III bit rates in kbit/s by header index: MPEG-1, then MPEG-2 and 2.5.
constexpr std::array<int, 16> kMpeg1 = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr std::array<int, 16> kMpeg2 = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr std::size_t kSearchBytes = 8192;

unsigned Byte(std::string_view s, std::size_t at) { return static_cast<unsigned char>(s[at]); }

// Where the audio starts: after an "ID3" tag, whose size is four 7-bit bytes.
std::size_t AfterId3(std::string_view file) {
  if (file.size() < 10 || file.substr(0, 3) != "ID3") return 0;
  std::size_t size = 0;
  for (std::size_t i = 6; i < 10; ++i) size = (size << 7) | (Byte(file, i) & 0x7F);
  return 10 + size;
}

}  // namespace

std::optional<int> Mp3BytesPerSecond(std::string_view file) {
  const std::size_t start = AfterId3(file);
  for (std::size_t at = start; at + 3 < file.size() && at < start + kSearchBytes; ++at) {
    if (Byte(file, at) != 0xFF || (Byte(file, at + 1) & 0xE0) != 0xE0) continue;
    const unsigned version = (Byte(file, at + 1) >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const unsigned layer = (Byte(file, at + 1) >> 1) & 3;    // 1: layer III
    const unsigned index = Byte(file, at + 2) >> 4;
    if (version == 1 || layer != 1) continue;
    const int kbits = (version == 3 ? kMpeg1 : kMpeg2)[index];
    if (kbits > 0) return kbits * 1000 / 8;
  }
  return std::nullopt;
}

}  // namespace brisknot::server::radio
