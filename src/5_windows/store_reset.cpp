#include "store_reset.h"

#include "form.h"
#include "form9_error.h"
#include "game_windows.h"
#include "settings_store.h"
#include "window_manager.h"

namespace quorndel::windows {

void resetStore(GameWindows& game) {
    for (int number = 1; number <= 8; ++number) {
        game.manager().close(game.form(number));
    }
    game.store().writeDefaults();
    game.manager().open(game.form9());
}

} // namespace quorndel::windows
