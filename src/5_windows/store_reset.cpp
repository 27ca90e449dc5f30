/*
 * Unloads windows 1 to 8, writes the default settings, then opens window 9.
 */
#include "store_reset.h"

#include "3_services/store/settings_store.h"
#include "4_framework/form.h"
#include "4_framework/window_manager.h"
#include "form9_error.h"
#include "game_windows.h"

namespace quorndel::windows {

void resetStore(GameWindows& game) {
    for (int number = 1; number <= 8; ++number) {
        game.manager().close(game.form(number));
    }
    // A throw here leaves the error window unopened.
    game.store().writeDefaults();
    game.manager().open(game.form9());
}

} // namespace quorndel::windows
