// The FluidSynth functions the tune player uses, each handing over to the
// library opened at its first call. Without FluidSynth they fail as
// FluidSynth does when it cannot start: no object, FLUID_FAILED.

#include "media/midi/fluidsynth_library.h"

#include <fluidsynth.h>

namespace brisknot::midi {

platform::SharedLibrary& FluidSynthLibrary() {
  static platform::SharedLibrary library("libfluidsynth.so.3", "libfluidsynth3");
  return library;
}

}  // namespace brisknot::midi

namespace {

template <typename Function>
Function* Real(const char* name) {
  return brisknot::midi::FluidSynthLibrary().Find<Function>(name);
}

}  // namespace

extern "C" {

fluid_log_function_t fluid_set_log_function(int level, fluid_log_function_t fun, void* data) {
  static auto* const real = Real<decltype(fluid_set_log_function)>("fluid_set_log_function");
  return real ? real(level, fun, data) : nullptr;
}

fluid_settings_t* new_fluid_settings() {
  static auto* const real = Real<decltype(new_fluid_settings)>("new_fluid_settings");
  return real ? real() : nullptr;
}

void delete_fluid_settings(fluid_settings_t* settings) {
  static auto* const real = Real<decltype(delete_fluid_settings)>("delete_fluid_settings");
  if (real) real(settings);
}

int fluid_settings_setint(fluid_settings_t* settings, const char* name, int value) {
  static auto* const real = Real<decltype(fluid_settings_setint)>("fluid_settings_setint");
  return real ? real(settings, name, value) : FLUID_FAILED;
}

int fluid_settings_setnum(fluid_settings_t* settings, const char* name, double value) {
  static auto* const real = Real<decltype(fluid_settings_setnum)>("fluid_settings_setnum");
  return real ? real(settings, name, value) : FLUID_FAILED;
}

int fluid_settings_setstr(fluid_settings_t* settings, const char* name, const char* value) {
  static auto* const real = Real<decltype(fluid_settings_setstr)>("fluid_settings_setstr");
  return real ? real(settings, name, value) : FLUID_FAILED;
}

fluid_synth_t* new_fluid_synth(fluid_settings_t* settings) {
  static auto* const real = Real<decltype(new_fluid_synth)>("new_fluid_synth");
  return real ? real(settings) : nullptr;
}

void delete_fluid_synth(fluid_synth_t* synth) {
  static auto* const real = Real<decltype(delete_fluid_synth)>("delete_fluid_synth");
  if (real) real(synth);
}

int fluid_synth_sfload(fluid_synth_t* synth, const char* file, int reset) {
  static auto* const real = Real<decltype(fluid_synth_sfload)>("fluid_synth_sfload");
  return real ? real(synth, file, reset) : FLUID_FAILED;
}

int fluid_synth_all_sounds_off(fluid_synth_t* synth, int channel) {
  static auto* const real = Real<decltype(fluid_synth_all_sounds_off)>("fluid_synth_all_sounds_off");
  return real ? real(synth, channel) : FLUID_FAILED;
}

fluid_audio_driver_t* new_fluid_audio_driver(fluid_settings_t* settings, fluid_synth_t* synth) {
  static auto* const real = Real<decltype(new_fluid_audio_driver)>("new_fluid_audio_driver");
  return real ? real(settings, synth) : nullptr;
}

void delete_fluid_audio_driver(fluid_audio_driver_t* driver) {
  static auto* const real = Real<decltype(delete_fluid_audio_driver)>("delete_fluid_audio_driver");
  if (real) real(driver);
}

fluid_player_t* new_fluid_player(fluid_synth_t* synth) {
  static auto* const real = Real<decltype(new_fluid_player)>("new_fluid_player");
  return real ? real(synth) : nullptr;
}

void delete_fluid_player(fluid_player_t* player) {
  static auto* const real = Real<decltype(delete_fluid_player)>("delete_fluid_player");
  if (real) real(player);
}

int fluid_player_add(fluid_player_t* player, const char* file) {
  static auto* const real = Real<decltype(fluid_player_add)>("fluid_player_add");
  return real ? real(player, file) : FLUID_FAILED;
}

int fluid_player_play(fluid_player_t* player) {
  static auto* const real = Real<decltype(fluid_player_play)>("fluid_player_play");
  return real ? real(player) : FLUID_FAILED;
}

int fluid_player_stop(fluid_player_t* player) {
  static auto* const real = Real<decltype(fluid_player_stop)>("fluid_player_stop");
  return real ? real(player) : FLUID_FAILED;
}

int fluid_player_get_status(fluid_player_t* player) {
  static auto* const real = Real<decltype(fluid_player_get_status)>("fluid_player_get_status");
  return real ? real(player) : FLUID_PLAYER_DONE;
}

}  // extern "C"
