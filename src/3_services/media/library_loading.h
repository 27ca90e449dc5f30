#pragma once

// How the music device loads the libraries it finds by name at run time (libfluidsynth,
// libpulse-simple), and finds their functions.

#include <QLibrary>

namespace quorndel::media {

// Loads the library bound at once and kept to itself: a library that misses a symbol fails here,
// not later in the audio thread, and its names do not stand in for anyone else's. Never unloaded,
// not even by Qt's own clean-up as the program exits: the functions found in it are used until
// the very end of the run. False when it cannot be loaded.
inline bool loadForGood(QLibrary& library) {
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    return library.load();
}

// Points `function` at the library's function `name`; false when the library has none.
template <class Function>
bool findFunction(QLibrary& library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(library.resolve(name));
    return function != nullptr;
}

} // namespace quorndel::media
