/*
 * Loads libfluidsynth once, on the first call, and fills the function table from the shared name
 * list. The table, or null, is kept for the rest of the run.
 */
#include "fluidsynth_library.h"

#include "library_loading.h"

#include <QLibrary>
#include <optional>

namespace quorndel::media {

const FluidSynthLibrary* fluidSynthLibrary() {
    static const std::optional<FluidSynthLibrary> library =
        []() -> std::optional<FluidSynthLibrary> {
        QLibrary so(QStringLiteral(QUORNDEL_FLUIDSYNTH_SONAME));
        if (!loadForGood(so)) {
            return std::nullopt;
        }
        FluidSynthLibrary f{};
        bool found = true;
// The lookup runs before `&& found`, so every name is still looked up after one is missing, and
// any miss fails the whole load.
#define QUORNDEL_FLUIDSYNTH_FIND(name) found = findFunction(so, #name, f.name) && found;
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
