#include "fluidsynth_library.h"

#include <QLibrary>
#include <optional>

namespace quorndel::media {

const FluidSynthLibrary* fluidSynthLibrary() {
    static const std::optional<FluidSynthLibrary> library =
        []() -> std::optional<FluidSynthLibrary> {
        QLibrary so(QStringLiteral(QUORNDEL_FLUIDSYNTH_SONAME));
        // Bound at once and kept to itself: a library that misses a symbol fails here, not later
        // in the audio thread, and its names do not stand in for anyone else's. Never unloaded,
        // not even by Qt's own clean-up as the program exits: the functions found in it are
        // used until the very end of the run.
        so.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
        if (!so.load()) {
            return std::nullopt;
        }
        FluidSynthLibrary f{};
        bool found = true;
#define QUORNDEL_FLUIDSYNTH_FIND(name)                                                             \
    f.name = reinterpret_cast<decltype(f.name)>(so.resolve(#name));                                \
    found = found && f.name != nullptr;
        QUORNDEL_FLUIDSYNTH_FUNCTIONS(QUORNDEL_FLUIDSYNTH_FIND)
#undef QUORNDEL_FLUIDSYNTH_FIND
        if (!found) {
            return std::nullopt;
        }
        return f;
    }();
    return library ? &*library : nullptr;
}

} // namespace quorndel::media
