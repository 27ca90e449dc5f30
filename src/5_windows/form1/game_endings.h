#pragma once

// The three ways a game on the board ends: won, lost (the ninth guess wrong) and given up (the
// answer asked for). They share their steps, each ending in an order of its own; what differs is
// data.

#include "board.h"

#include <cstdint>
#include <span>

namespace quorndel::windows {

// The steps that end a game.
enum class EndingStep {
    ShowMessageArea,  // the message area takes the place of the pictures over it
    HideCount,        // the count of guesses goes
    ShowVerdict,      // the verdict's labels show, then the secret in its colour
    ShowFace,         // the face of the ending takes the place of the idle and playing ones
    EmptyBoxes,       // the digit boxes are emptied
    LockBoxes,        // and take no more typing
    GreyBoxes,        // and turn grey
    OfferOnlyNewGame, // of the four commands only the new game stays
    FocusNewGame,     // the focus goes to the new game's button
};

// How one ending differs from the others: its verdict, the colour of the secret, its face, and
// the order of its steps.
struct GameEnding {
    std::span<const Board::Control> verdict;  // shown as they stand
    std::span<const Board::Control> coloured; // shown in the secret's colour
    std::uint32_t secretColour;               // a window-system colour number, &HBBGGRR
    Board::Control face;
    std::span<const EndingStep> steps;

    static const GameEnding& won();
    static const GameEnding& lost();
    static const GameEnding& givenUp();
};

} // namespace quorndel::windows
