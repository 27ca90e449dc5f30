/*
 * Binds the game's play state to its board form and random source.
 */
#include "play_flow.h"

#include "windows/form.h"

namespace quorndel::game {

PlayFlow::PlayFlow(windows::Form& board, RandomSource& random) : board_(board), random_(random) {}

void PlayFlow::connectHandlers() {}

} // namespace quorndel::game
