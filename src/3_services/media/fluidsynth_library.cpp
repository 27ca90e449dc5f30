#include "fluidsynth_library.h"

#include "shared_library.h"

#include <optional>

namespace quorndel::media {

const FluidSynthLibrary* fluidSynthLibrary() {
    static const std::optional<FluidSynthLibrary> library =
        []() -> std::optional<FluidSynthLibrary> {
        SharedLibrary so(QUORNDEL_FLUIDSYNTH_SONAME);
        FluidSynthLibrary f{};
        const bool found =
            so.find("fluid_set_log_function", f.fluid_set_log_function) &&
            so.find("new_fluid_settings", f.new_fluid_settings) &&
            so.find("delete_fluid_settings", f.delete_fluid_settings) &&
            so.find("fluid_settings_setint", f.fluid_settings_setint) &&
            so.find("fluid_settings_setnum", f.fluid_settings_setnum) &&
            so.find("fluid_settings_setstr", f.fluid_settings_setstr) &&
            so.find("new_fluid_synth", f.new_fluid_synth) &&
            so.find("delete_fluid_synth", f.delete_fluid_synth) &&
            so.find("fluid_synth_sfload", f.fluid_synth_sfload) &&
            so.find("fluid_synth_process", f.fluid_synth_process) &&
            so.find("fluid_synth_system_reset", f.fluid_synth_system_reset) &&
            so.find("fluid_synth_count_midi_channels", f.fluid_synth_count_midi_channels) &&
            so.find("fluid_synth_cc", f.fluid_synth_cc) &&
            so.find("fluid_synth_all_notes_off", f.fluid_synth_all_notes_off) &&
            so.find("new_fluid_player", f.new_fluid_player) &&
            so.find("delete_fluid_player", f.delete_fluid_player) &&
            so.find("fluid_player_add_mem", f.fluid_player_add_mem) &&
            so.find("fluid_player_play", f.fluid_player_play) &&
            so.find("fluid_player_get_status", f.fluid_player_get_status) &&
            so.find("fluid_player_get_total_ticks", f.fluid_player_get_total_ticks) &&
            so.find("fluid_player_set_tick_callback", f.fluid_player_set_tick_callback) &&
            so.find("new_fluid_audio_driver2", f.new_fluid_audio_driver2) &&
            so.find("delete_fluid_audio_driver", f.delete_fluid_audio_driver);
        if (!found) {
            return std::nullopt;
        }
        so.keep();
        return f;
    }();
    return library ? &*library : nullptr;
}

} // namespace quorndel::media
