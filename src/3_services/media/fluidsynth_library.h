// libfluidsynth, loaded by name the first time a piece is opened rather than with the program.
//
// The synthesizer library brings some forty others with it (sound servers, codecs, SDL, JACK):
// linked to the program, every start would load and relocate them all, tune or no tune. Loaded
// here, on the worker thread, a game without music never touches them.
#pragma once

#include <fluidsynth.h>

// The functions of libfluidsynth the music device calls, each named once. The table below and
// its lookup in the loaded library are both written out from this one list, so a function is
// always looked up under its own name, and kept under that name with the type the library's
// header declares for it: a name and a function can never be crossed. (One a line: the
// formatter would run them together.)
// clang-format off
#define QUORNDEL_FLUIDSYNTH_FUNCTIONS(function)                                                    \
    function(fluid_set_log_function)                                                               \
    function(new_fluid_settings)                                                                   \
    function(delete_fluid_settings)                                                                \
    function(fluid_settings_setint)                                                                \
    function(fluid_settings_setnum)                                                                \
    function(fluid_settings_setstr)                                                                \
    function(new_fluid_synth)                                                                      \
    function(delete_fluid_synth)                                                                   \
    function(fluid_synth_sfload)                                                                   \
    function(fluid_synth_set_bank_offset)                                                          \
    function(fluid_synth_program_change)                                                           \
    function(fluid_synth_sysex)                                                                    \
    function(fluid_synth_get_channel_preset)                                                       \
    function(fluid_preset_get_sfont)                                                               \
    function(fluid_preset_get_banknum)                                                             \
    function(fluid_preset_get_num)                                                                 \
    function(fluid_sfont_get_id)                                                                   \
    function(fluid_synth_pin_preset)                                                               \
    function(fluid_synth_unpin_preset)                                                             \
    function(fluid_synth_process)                                                                  \
    function(fluid_synth_system_reset)                                                             \
    function(fluid_synth_count_midi_channels)                                                      \
    function(fluid_synth_cc)                                                                       \
    function(fluid_synth_all_notes_off)                                                            \
    function(fluid_synth_all_sounds_off)                                                           \
    function(new_fluid_player)                                                                     \
    function(delete_fluid_player)                                                                  \
    function(fluid_player_add_mem)                                                                 \
    function(fluid_player_play)                                                                    \
    function(fluid_player_get_status)                                                              \
    function(fluid_player_get_total_ticks)                                                         \
    function(fluid_player_set_tick_callback)                                                       \
    function(new_fluid_audio_driver2)                                                              \
    function(delete_fluid_audio_driver)
// clang-format on

namespace quorndel::media {

// The functions of libfluidsynth the music device calls, under their own names.
struct FluidSynthLibrary {
#define QUORNDEL_FLUIDSYNTH_MEMBER(name) decltype(&::name) name;
    QUORNDEL_FLUIDSYNTH_FUNCTIONS(QUORNDEL_FLUIDSYNTH_MEMBER)
#undef QUORNDEL_FLUIDSYNTH_MEMBER
};

// The library, loaded on the first call from any thread; null when it is not installed or lacks
// one of the functions. It stays loaded for the rest of the run.
const FluidSynthLibrary* fluidSynthLibrary();

} // namespace quorndel::media
