#include "server/radio/mp3_rate.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace brisknot::server::radio {
namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes += static_cast<char>(v);
  return bytes;
}

TEST(Mp3Rate, FromTheFirstFrameHeader) {
  const std::string id3 = "ID3" + Bytes({4, 0, 0, 0, 0, 0, 2}) + std::string(2, 'x');  // a 2-byte tag body
  const std::string picture_id3 = "ID3" + Bytes({4, 0, 0, 0, 8, 0, 0}) + std::string(1 << 17, 'x');  // cover art
  const struct {
    const char* what;
    std::string file;
    std::optional<int> bytesPerSecond;
  } cases[] = {
      {"MPEG-2 at 64 kbit/s", Bytes({0xFF, 0xF3, 0x80, 0xC4}), 8000},
      {"MPEG-1 at 128 kbit/s", Bytes({0xFF, 0xFB, 0x90, 0x64}), 16000},
      {"after junk", "junk" + Bytes({0xFF, 0xFB, 0x90, 0x64}), 16000},
      {"after an ID3 tag", id3 + Bytes({0xFF, 0xF3, 0x80, 0xC4}), 8000},
      {"after a long ID3 tag", picture_id3 + Bytes({0xFF, 0xF3, 0x80, 0xC4}), 8000},
      {"layer II is not ours", Bytes({0xFF, 0xFD, 0x90, 0x64}), std::nullopt},
      {"no header", "just some text", std::nullopt},
      {"a free-format index", Bytes({0xFF, 0xFB, 0x00, 0x64}), std::nullopt},
  };
  for (const auto& c : cases) {
    std::istringstream file(c.file);
    EXPECT_EQ(Mp3BytesPerSecond(file), c.bytesPerSecond) << c.what;
  }
}

}  // namespace
}  // namespace brisknot::server::radio
