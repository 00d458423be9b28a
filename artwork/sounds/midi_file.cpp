/*
 * Builds a Standard MIDI File as a byte string. MidiTrack collects events at absolute ticks
 * through its public adders, each tagged with an Order. Encode copies and stable-sorts them, turns
 * the gaps between them into variable-length delta times and closes the track with an end-of-track
 * meta event inside an "MTrk" chunk. EncodeMidiFile writes the "MThd" header and then each track's
 * chunk in the given order, all padded to the same end tick. The small helpers produce big-endian
 * integers, meta events, three-byte channel messages and length-prefixed chunks.
 */
#include "artwork/sounds/midi_file.h"

#include <algorithm>

namespace brisknot::sounds {
namespace {

std::string BigEndian(std::uint32_t value, int bytes) {
  std::string out;
  // Most significant byte first: BigEndian(480, 2) gives 0x01 0xE0. Bits above the requested byte
  // count are dropped.
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return out;
}

std::string Meta(std::uint8_t type, std::string_view data) {
  // The event is 0xFF, then the type, then the data length as a variable-length quantity, then the
  // data itself.
  return std::string{'\xFF', static_cast<char>(type)} + VariableLength(static_cast<std::uint32_t>(data.size())) +
         std::string(data);
}

std::string ChannelMessage(std::uint8_t status, std::uint8_t channel, std::uint8_t a, std::uint8_t b) {
  // The channel fills the low four bits of the status byte, and data bytes are masked to seven
  // bits, so a key of 200 is written as 72.
  return {static_cast<char>(status | (channel & 0x0F)), static_cast<char>(a & 0x7F), static_cast<char>(b & 0x7F)};
}

std::string Chunk(std::string_view id, std::string_view body) {
  return std::string(id) + BigEndian(static_cast<std::uint32_t>(body.size()), 4) + std::string(body);
}

}  // namespace

std::string VariableLength(std::uint32_t value) {
  // Starts from the lowest seven bits and puts each higher group in front with its continuation
  // bit set. For example, 200 becomes 0x81 0x48 (1 × 128 + 72), and zero is the single byte 0x00.
  std::string out(1, static_cast<char>(value & 0x7F));
  while (value >>= 7) out.insert(out.begin(), static_cast<char>(0x80 | (value & 0x7F)));
  return out;
}

void MidiTrack::Add(std::uint32_t tick, Order order, std::string bytes) {
  events_.push_back({tick, order, std::move(bytes)});
}

void MidiTrack::Name(std::string_view name) { Add(0, Order::kSetting, Meta(0x03, name)); }

void MidiTrack::Tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter) {
  Add(tick, Order::kSetting, Meta(0x51, BigEndian(microsecondsPerQuarter, 3)));
}

void MidiTrack::TimeSignature(std::uint32_t tick, std::uint8_t beats, std::uint8_t beatUnitPowerOfTwo) {
  // 24 clocks per metronome click, 8 thirty-seconds per quarter: the usual values.
  const std::string data{static_cast<char>(beats), static_cast<char>(beatUnitPowerOfTwo), 24, 8};
  Add(tick, Order::kSetting, Meta(0x58, data));
}

void MidiTrack::ProgramChange(std::uint32_t tick, std::uint8_t channel, std::uint8_t program) {
  Add(tick, Order::kSetting, {static_cast<char>(0xC0 | (channel & 0x0F)), static_cast<char>(program & 0x7F)});
}

void MidiTrack::Control(std::uint32_t tick, std::uint8_t channel, std::uint8_t controller, std::uint8_t value) {
  Add(tick, Order::kSetting, ChannelMessage(0xB0, channel, controller, value));
}

void MidiTrack::Note(std::uint32_t tick, std::uint32_t length, std::uint8_t channel, std::uint8_t key,
                     std::uint8_t velocity) {
  Add(tick, Order::kNoteOn, ChannelMessage(0x90, channel, key, velocity));
  // The note-off lands at tick + length with release velocity 64 and is placed among same-tick
  // events by the Order rules in Encode.
  Add(tick + length, Order::kNoteOff, ChannelMessage(0x80, channel, key, 0x40));
}

std::uint32_t MidiTrack::LastTick() const {
  std::uint32_t last = 0;
  for (const Event& e : events_) last = std::max(last, e.tick);
  return last;
}

std::string MidiTrack::Encode(std::uint32_t endTick) const {
  // Sorting a copy keeps Encode const, so a track can be encoded more than once. The stable sort
  // keeps insertion order among events that have the same tick and order.
  std::vector<Event> sorted = events_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::string body;
  std::uint32_t now = 0;
  for (const Event& e : sorted) {
    // This is the delta from the previous event; because the events are sorted by tick, it is
    // never negative.
    body += VariableLength(e.tick - now) + e.bytes;
    now = e.tick;
  }
  // When endTick is before the last event, the end-of-track event follows that event with a delta
  // of zero.
  body += VariableLength(std::max(endTick, now) - now) + Meta(0x2F, {});
  return Chunk("MTrk", body);
}

std::string EncodeMidiFile(const std::vector<MidiTrack>& tracks, std::uint16_t ticksPerQuarter, std::uint32_t endTick) {
  // The header holds format 1, the track count and the ticks per quarter, each in two bytes.
  const std::string header =
      BigEndian(1, 2) + BigEndian(static_cast<std::uint32_t>(tracks.size()), 2) + BigEndian(ticksPerQuarter, 2);
  std::string out = Chunk("MThd", header);
  for (const MidiTrack& track : tracks) out += track.Encode(endTick);
  return out;
}

}  // namespace brisknot::sounds
