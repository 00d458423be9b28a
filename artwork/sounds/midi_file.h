#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brisknot::sounds {

// One track of a standard MIDI file, collected as events at absolute ticks
// and written out in time order with delta times.
class MidiTrack {
 public:
  void Name(std::string_view name);
  void Tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter);
  void TimeSignature(std::uint32_t tick, std::uint8_t beats, std::uint8_t beatUnitPowerOfTwo);
  void ProgramChange(std::uint32_t tick, std::uint8_t channel, std::uint8_t program);
  void Control(std::uint32_t tick, std::uint8_t channel, std::uint8_t controller, std::uint8_t value);
  void Note(std::uint32_t tick, std::uint32_t length, std::uint8_t channel, std::uint8_t key, std::uint8_t velocity);

  // The "MTrk" chunk; the end-of-track event goes at `endTick` (or after the
  // last event when that is later), so all tracks can end together for a
  // seamless loop.
  std::string Encode(std::uint32_t endTick) const;
  std::uint32_t LastTick() const;

 private:
  // Events at the same tick are ordered: notes end, then settings, then notes
  // start, so a repeated note is never cut short by its own note-off.
  enum class Order : std::uint8_t { kNoteOff, kSetting, kNoteOn };
  struct Event {
    std::uint32_t tick;
    Order order;
    std::string bytes;
  };
  void Add(std::uint32_t tick, Order order, std::string bytes);
  std::vector<Event> events_;
};

// MIDI's variable-length quantity: seven bits a byte, high bit set on all but the last.
std::string VariableLength(std::uint32_t value);

// A format 1 file: the header chunk and the tracks, all ending at `endTick`.
std::string EncodeMidiFile(const std::vector<MidiTrack>& tracks, std::uint16_t ticksPerQuarter, std::uint32_t endTick);

}  // namespace brisknot::sounds
