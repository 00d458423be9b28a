/*
 * Writes and reads mono 16-bit PCM WAV. EncodeWav lays out the fixed 44-byte RIFF header and then
 * the samples, clamped and scaled to ±32767. DecodeWav walks the chunks after the 12-byte RIFF
 * header and takes the sample rate from the fmt chunk. It returns the first data chunk that
 * follows a valid fmt chunk, reading no further than the bytes it was given.
 */
#include "artwork/sounds/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace brisknot::sounds {
namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kBitsPerSample = 16;

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Bytes are taken from the last one down, so the first byte ends up lowest. The caller must make
// sure at + count lies within bytes.
std::uint32_t GetLittleEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

std::int16_t ToPcm(float sample) {
  const double clamped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
  // Scaling by 32767 keeps the range symmetric: 1.0 gives 32767, -1.0 gives -32767, and 0.5 gives
  // 16383.5, which rounds away from zero to 16384.
  return static_cast<std::int16_t>(std::lround(clamped * 32767.0));
}

}  // namespace

std::string EncodeWav(const Signal& signal) {
  const auto dataBytes = static_cast<std::uint32_t>(signal.samples.size() * 2);
  const auto rate = static_cast<std::uint32_t>(signal.sampleRate);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size counts everything after its own 8 bytes, which is 36 header bytes plus the data;
  // for 6 samples that is 36 + 12 = 48.
  PutLittleEndian(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, kPcmFormat, 2);
  PutLittleEndian(out, 1, 2);  // mono
  PutLittleEndian(out, rate, 4);
  PutLittleEndian(out, rate * 2, 4);  // bytes per second
  PutLittleEndian(out, 2, 2);         // bytes per sample frame
  PutLittleEndian(out, kBitsPerSample, 2);
  out += "data";
  PutLittleEndian(out, dataBytes, 4);
  // Going through uint16 writes the two's-complement bits of negative samples, so -32767 is
  // written as 0x8001.
  for (float s : signal.samples) PutLittleEndian(out, static_cast<std::uint16_t>(ToPcm(s)), 2);
  return out;
}

std::optional<Signal> DecodeWav(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  std::optional<int> sampleRate;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = GetLittleEndian(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    // The loop condition keeps at + 8 within the bytes, so body never passes the end and this
    // subtraction cannot underflow.
    const std::size_t available = bytes.size() - body;
    if (id == "fmt ") {
      // The fmt body must hold the 16 bytes read below: the format code at 0, the channel count at
      // 2, the rate at 4 and the bits per sample at 14.
      if (size < 16 || size > available) return std::nullopt;
      const bool pcmMono16 = GetLittleEndian(bytes, body, 2) == kPcmFormat &&
                             GetLittleEndian(bytes, body + 2, 2) == 1 &&
                             GetLittleEndian(bytes, body + 14, 2) == kBitsPerSample;
      const std::uint32_t rate = GetLittleEndian(bytes, body + 4, 4);
      if (!pcmMono16 || rate == 0 || rate > 192000) return std::nullopt;
      sampleRate = static_cast<int>(rate);
    } else if (id == "data") {
      // A data chunk seen before any fmt chunk has no known rate, so the file is refused.
      if (!sampleRate) return std::nullopt;
      Signal signal{*sampleRate, {}};
      // Taking the smaller of the declared and present lengths lets a streamed header claiming
      // 0x7FFFFFFF read to the end of the file. Halving drops an odd last byte.
      const std::size_t count = std::min(size, available) / 2;
      signal.samples.reserve(count);
      for (std::size_t i = 0; i < count; ++i) {
        const auto pcm = static_cast<std::int16_t>(GetLittleEndian(bytes, body + 2 * i, 2));
        signal.samples.push_back(static_cast<float>(pcm / 32767.0));
      }
      return signal;
    }
    // Any other chunk is skipped, but one that claims more bytes than remain ends the parse.
    if (size > available) return std::nullopt;
    at = body + size + (size & 1);  // chunks are padded to even lengths
  }
  // Running out of chunks without finding data gives nothing.
  return std::nullopt;
}

}  // namespace brisknot::sounds
