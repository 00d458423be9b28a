#include "server/radio/mp3_rate.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace brisknot::server::radio {
namespace {

// Layer III bit rates in kbit/s by header index: MPEG-1, then MPEG-2 and 2.5.
constexpr std::array<int, 16> kMpeg1 = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr std::array<int, 16> kMpeg2 = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr std::size_t kSearchBytes = 8192;
constexpr std::size_t kId3HeadBytes = 10;

unsigned Byte(std::string_view s, std::size_t at) { return static_cast<unsigned char>(s[at]); }

// Where the audio starts: after an "ID3" tag, whose size is four 7-bit bytes.
std::streamoff AfterId3(std::string_view head) {
  if (head.size() < kId3HeadBytes || head.substr(0, 3) != "ID3") return 0;
  std::streamoff size = 0;
  for (std::size_t i = 6; i < kId3HeadBytes; ++i) size = (size << 7) | (Byte(head, i) & 0x7F);
  return static_cast<std::streamoff>(kId3HeadBytes) + size;
}

std::string ReadUpTo(std::istream& file, std::size_t count) {
  std::string bytes(count, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return bytes;
}

}  // namespace

std::optional<int> Mp3BytesPerSecond(std::istream& file) {
  const std::streamoff start = AfterId3(ReadUpTo(file, kId3HeadBytes));
  file.clear();
  file.seekg(start);
  const std::string audio = ReadUpTo(file, kSearchBytes + 3);
  for (std::size_t at = 0; at + 3 < audio.size() && at < kSearchBytes; ++at) {
    if (Byte(audio, at) != 0xFF || (Byte(audio, at + 1) & 0xE0) != 0xE0) continue;
    const unsigned version = (Byte(audio, at + 1) >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const unsigned layer = (Byte(audio, at + 1) >> 1) & 3;    // 1: layer III
    const unsigned index = Byte(audio, at + 2) >> 4;
    if (version == 1 || layer != 1) continue;
    const int kbits = (version == 3 ? kMpeg1 : kMpeg2)[index];
    if (kbits > 0) return kbits * 1000 / 8;
  }
  return std::nullopt;
}

}  // namespace brisknot::server::radio
