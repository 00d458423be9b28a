#include "artwork/tracks/fluid_render.h"

#include <fluidsynth.h>

#include <memory>

namespace brisknot::tracks {
namespace {

template <typename T, auto Delete>
struct Deleter {
  void operator()(T* p) const { Delete(p); }
};
using Settings = std::unique_ptr<fluid_settings_t, Deleter<fluid_settings_t, delete_fluid_settings>>;
using Synth = std::unique_ptr<fluid_synth_t, Deleter<fluid_synth_t, delete_fluid_synth>>;
using Player = std::unique_ptr<fluid_player_t, Deleter<fluid_player_t, delete_fluid_player>>;
using Renderer = std::unique_ptr<fluid_file_renderer_t, Deleter<fluid_file_renderer_t, delete_fluid_file_renderer>>;

// Blocks rendered after the last event, so the notes ring out.
constexpr int kTailBlocks = 400;

}  // namespace

std::string RenderMidiToWav(const std::string& midi, const std::filesystem::path& soundfont,
                            const std::filesystem::path& wav, int sampleRate) {
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);  // "no audio driver" chatter: we use none
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  Settings settings(new_fluid_settings());
  fluid_settings_setstr(settings.get(), "audio.file.name", wav.c_str());
  fluid_settings_setstr(settings.get(), "audio.file.type", "wav");
  fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
  fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
  fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
  Synth synth(new_fluid_synth(settings.get()));
  if (!synth) return "FluidSynth could not start";
  if (fluid_synth_sfload(synth.get(), soundfont.c_str(), 1) == FLUID_FAILED) return "cannot load " + soundfont.string();
  Player player(new_fluid_player(synth.get()));
  if (fluid_player_add_mem(player.get(), midi.data(), midi.size()) != FLUID_OK) return "FluidSynth refused the tune";
  Renderer renderer(new_fluid_file_renderer(synth.get()));
  if (!renderer) return "cannot write " + wav.string();
  fluid_player_play(player.get());
  while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
    if (fluid_file_renderer_process_block(renderer.get()) != FLUID_OK) return "cannot write " + wav.string();
  }
  for (int block = 0; block < kTailBlocks; ++block) fluid_file_renderer_process_block(renderer.get());
  return "";
}

}  // namespace brisknot::tracks
