/*
 * Tests the WAV codec. It checks the exact 44-byte PCM header and clamped samples, a round trip,
 * and a file whose lengths were left at the streaming placeholder. It also checks that other
 * formats, truncated input and empty input are refused, and runs a fuzz loop that damages bytes at
 * random.
 */
#include "artwork/sounds/wav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace brisknot::sounds {
namespace {

// WAV fields are little-endian, so the first byte is the lowest.
std::uint32_t Read32(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8 |
                                    static_cast<unsigned char>(b[at + 2]) << 16 |
                                    static_cast<unsigned char>(b[at + 3]) << 24);
}
std::uint16_t Read16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// These six samples include both full-scale values and an out-of-range 2.0, to check clamping.
Signal Ramp() { return Signal{22050, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f}}; }

TEST(EncodeWav, WritesAPcm16MonoHeaderWhoseSizesAddUp) {
  const std::string wav = EncodeWav(Ramp());
  ASSERT_EQ(wav.size(), 44u + 2 * 6);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(Read32(wav, 4), wav.size() - 8);
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Read16(wav, 20), 1);  // PCM
  EXPECT_EQ(Read16(wav, 22), 1);  // mono
  EXPECT_EQ(Read32(wav, 24), 22050u);
  EXPECT_EQ(Read32(wav, 28), 44100u);  // bytes a second
  EXPECT_EQ(Read16(wav, 32), 2);
  EXPECT_EQ(Read16(wav, 34), 16);
  EXPECT_EQ(wav.substr(36, 4), "data");
  EXPECT_EQ(Read32(wav, 40), 12u);
  EXPECT_EQ(static_cast<std::int16_t>(Read16(wav, 44 + 2 * 3)), 32767);
  EXPECT_EQ(static_cast<std::int16_t>(Read16(wav, 44 + 2 * 5)), 32767);  // clamped, not wrapped
}

TEST(DecodeWav, ReadsBackWhatWasWritten) {
  const auto decoded = DecodeWav(EncodeWav(Ramp()));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->sampleRate, 22050);
  ASSERT_EQ(decoded->samples.size(), 6u);
  EXPECT_NEAR(decoded->samples[1], 0.5f, 1e-4);
  EXPECT_NEAR(decoded->samples[5], 1.0f, 1e-4);
}

TEST(DecodeWav, ReadsAStreamedFileToItsEnd) {
  std::string wav = EncodeWav(Ramp());
  for (std::size_t at : {4u, 40u}) wav.replace(at, 4, "\xFF\xFF\xFF\x7F");  // lengths unknown when streaming
  const auto decoded = DecodeWav(wav);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->samples.size(), 6u);
}

TEST(DecodeWav, RejectsWhatIsNotPcm16Mono) {
  const std::string wav = EncodeWav(Ramp());
  struct Case {
    std::size_t at;
    std::string bytes;
  };
  for (const Case& c : {Case{0, "RIFX"}, Case{8, "AVI "}, Case{20, std::string("\x03\x00", 2)},
                        Case{22, std::string("\x02\x00", 2)}, Case{34, std::string("\x08\x00", 2)}}) {
    std::string damaged = wav;
    damaged.replace(c.at, c.bytes.size(), c.bytes);
    EXPECT_FALSE(DecodeWav(damaged)) << "byte " << c.at;
  }
  // Thirty bytes end inside the fmt chunk, whose 16-byte body would need bytes 20 to 35.
  EXPECT_FALSE(DecodeWav(wav.substr(0, 30)));
  EXPECT_FALSE(DecodeWav(""));
}

TEST(DecodeWav, NeverCrashesOnDamagedFiles) {
  const std::string wav = EncodeWav(Signal{8000, std::vector<float>(64, 0.25f)});
  std::mt19937 random(1234);
  // A fixed seed makes the 3000 damaged files the same on every run.
  for (int round = 0; round < 3000; ++round) {
    // Each round truncates the file to a random length from 0 to its full size, then overwrites up
    // to four random bytes.
    std::string damaged = wav.substr(0, random() % (wav.size() + 1));
    for (int flips = 0; flips < 4 && !damaged.empty(); ++flips) {
      damaged[random() % damaged.size()] = static_cast<char>(random());
    }
    const auto decoded = DecodeWav(damaged);
    if (decoded) {
      // Each sample takes two input bytes, so a decoded file can never hold more samples than half
      // its bytes.
      EXPECT_LE(decoded->samples.size() * 2, damaged.size());
    }
  }
}

}  // namespace
}  // namespace brisknot::sounds
