#pragma once

// A small, independent reader of the MIDI files our writer makes, so the
// tests check the bytes rather than the writer's own idea of them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisknot::sounds::testing {

struct ReadEvent {
  std::uint32_t tick;
  std::uint8_t status;  // 0xFF for meta events
  std::uint8_t metaType;
  std::string data;  // channel message data bytes, or the meta event's body
};

struct ReadMidi {
  std::uint16_t format = 0;
  std::uint16_t division = 0;
  std::vector<std::vector<ReadEvent>> tracks;
};

inline std::uint32_t BigEndianAt(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

inline std::optional<std::uint32_t> ReadVariableLength(std::string_view b, std::size_t& at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4 && at < b.size(); ++i) {
    const auto byte = static_cast<unsigned char>(b[at++]);
    v = (v << 7) | (byte & 0x7F);
    if (!(byte & 0x80)) return v;
  }
  return std::nullopt;
}

// Nothing when the chunks do not add up to the file or an event is malformed.
inline std::optional<ReadMidi> ParseMidi(std::string_view b) {
  if (b.size() < 14 || b.substr(0, 4) != "MThd" || BigEndianAt(b, 4, 4) != 6) return std::nullopt;
  ReadMidi midi{
      static_cast<std::uint16_t>(BigEndianAt(b, 8, 2)), static_cast<std::uint16_t>(BigEndianAt(b, 12, 2)), {}};
  const std::uint32_t trackCount = BigEndianAt(b, 10, 2);
  std::size_t at = 14;
  while (at < b.size()) {
    if (at + 8 > b.size() || b.substr(at, 4) != "MTrk") return std::nullopt;
    const std::size_t end = at + 8 + BigEndianAt(b, at + 4, 4);
    if (end > b.size()) return std::nullopt;
    std::vector<ReadEvent> events;
    std::uint32_t tick = 0;
    at += 8;
    while (at < end) {
      const auto delta = ReadVariableLength(b, at);
      if (!delta || at >= end) return std::nullopt;
      tick += *delta;
      const auto status = static_cast<std::uint8_t>(b[at++]);
      ReadEvent event{tick, status, 0, {}};
      if (status == 0xFF) {
        event.metaType = static_cast<std::uint8_t>(b[at++]);
        const auto length = ReadVariableLength(b, at);
        if (!length || at + *length > end) return std::nullopt;
        event.data = std::string(b.substr(at, *length));
        at += *length;
      } else {
        const std::size_t dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
        if (!(status & 0x80) || at + dataBytes > end) return std::nullopt;
        event.data = std::string(b.substr(at, dataBytes));
        at += dataBytes;
      }
      events.push_back(std::move(event));
    }
    midi.tracks.push_back(std::move(events));
  }
  if (midi.tracks.size() != trackCount) return std::nullopt;
  return midi;
}

}  // namespace brisknot::sounds::testing
