// libfluidsynth, loaded by name the first time a piece is opened rather than with the program.
//
// The synthesizer library brings some forty others with it (sound servers, codecs, SDL, JACK):
// linked to the program, every start would load and relocate them all, tune or no tune. Loaded
// here, on the worker thread, a game without music never touches them.
#pragma once

#include <fluidsynth.h>

namespace quorndel::media {

// The functions of libfluidsynth the music device calls, under their own names.
struct FluidSynthLibrary {
    decltype(&::fluid_set_log_function) fluid_set_log_function;
    decltype(&::new_fluid_settings) new_fluid_settings;
    decltype(&::delete_fluid_settings) delete_fluid_settings;
    decltype(&::fluid_settings_setint) fluid_settings_setint;
    decltype(&::fluid_settings_setnum) fluid_settings_setnum;
    decltype(&::fluid_settings_setstr) fluid_settings_setstr;
    decltype(&::new_fluid_synth) new_fluid_synth;
    decltype(&::delete_fluid_synth) delete_fluid_synth;
    decltype(&::fluid_synth_sfload) fluid_synth_sfload;
    decltype(&::fluid_synth_process) fluid_synth_process;
    decltype(&::fluid_synth_system_reset) fluid_synth_system_reset;
    decltype(&::fluid_synth_count_midi_channels) fluid_synth_count_midi_channels;
    decltype(&::fluid_synth_cc) fluid_synth_cc;
    decltype(&::fluid_synth_all_notes_off) fluid_synth_all_notes_off;
    decltype(&::new_fluid_player) new_fluid_player;
    decltype(&::delete_fluid_player) delete_fluid_player;
    decltype(&::fluid_player_add_mem) fluid_player_add_mem;
    decltype(&::fluid_player_play) fluid_player_play;
    decltype(&::fluid_player_get_status) fluid_player_get_status;
    decltype(&::fluid_player_get_total_ticks) fluid_player_get_total_ticks;
    decltype(&::fluid_player_set_tick_callback) fluid_player_set_tick_callback;
    decltype(&::new_fluid_audio_driver2) new_fluid_audio_driver2;
    decltype(&::delete_fluid_audio_driver) delete_fluid_audio_driver;
};

// The library, loaded on the first call from any thread; null when it is not installed or lacks
// one of the functions. It stays loaded for the rest of the run.
const FluidSynthLibrary* fluidSynthLibrary();

} // namespace quorndel::media
