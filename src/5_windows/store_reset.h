#pragma once

namespace quorndel::windows {

class GameWindows;

// The answer to a settings file that could not be read: every window but the error window is
// unloaded, the main window first (its unload closes the music), the settings files get their
// defaults, and the error window is shown. The handler that failed has already been abandoned
// by the window manager. A Store folder that cannot be written makes the defaults' write throw
// store::StoreWriteError; the caller handles that.
void resetStore(GameWindows& game);

} // namespace quorndel::windows
