// The rules of the guessing game: drawing the secret number, scoring a guess and the text
// the history box receives. Pure standard C++; the main window drives these operations.
//
// Free functions are named in camelCase, as everywhere in the game's code, but for the three steps
// of a game, which keep the names the game's design gives them: DrawSecret, ScoreGuess and
// FormatHistoryEntry.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace quorndel::game {

// The four secret digits in box order: the first belongs to the leftmost digit box.
using Digits = std::array<std::int16_t, 4>;

// The random numbers the draw consumes.
//
// reseedFromClock() stirs the current clock reading into the generator. It must never put the
// generator into a state that depends on the clock alone: the draw re-seeds before every
// attempt, and several attempts often fall within one clock tick, so a re-seed that restarted
// the same sequence would repeat a failed attempt for as long as the clock stands still.
//
// next() returns a uniform value r with 0 <= r < 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    virtual float next() = 0;
};

// The generator the game plays with: a 64-bit Mersenne Twister whose re-seed mixes the clock
// reading with output of the generator's current state.
class ClockSeededRandom : public RandomSource {
public:
    // Clock readings in nanoseconds; the game uses the steady clock. A different reading can be
    // supplied, e.g. a clock that stands still.
    using ClockReading = std::uint64_t (*)();

    static std::uint64_t SteadyClockNanos();

    // The starting state comes from std::random_device, so that even the first re-seed of a
    // run does not depend on the clock alone.
    explicit ClockSeededRandom(ClockReading clock = &SteadyClockNanos);

    void reseedFromClock() override;
    float next() override;

private:
    ClockReading clock_;
    std::mt19937_64 engine_;
};

// Maps 64 random bits to a uniform float in [0, 1) using the top 24 bits, which a float holds
// exactly; the largest result is 1 - 2^-24, never 1.0f.
float unitFloat(std::uint64_t bits);

// Draws a secret of four different digits. Each attempt re-seeds the source and draws the four
// digits in order as floor(r * drawrange); with the game's drawrange of 9.5 the digits 0..8 each
// come up twice as often per draw as 9. Attempts repeat until the digits are pairwise different,
// with no limit on their number.
Digits DrawSecret(RandomSource& random, float drawrange);

// The secret as shown to the player: the four digits joined, a leading 0 kept ("0371").
std::string answerText(const Digits& digits);

// Per-position flags of a scored guess: ahit[i] = 1 when box i holds its own secret digit,
// bhit[i] = 1 when it holds one of the other three secret digits instead.
struct GuessScore {
    Digits ahit;
    Digits bhit;
    std::int16_t acount;
    std::int16_t bcount;
};

// Scores the four box texts (UTF-8) against the secret, each position on its own. Matches are
// exact text comparisons with the digit's decimal text, so anything but exactly that one
// character ("", "12", " 1", a full-width digit) never matches.
GuessScore ScoreGuess(const std::array<std::string, 4>& typed, const Digits& digits);

// The text appended to the history box for one guess, e.g. "1234 1A1B ". It carries no line
// break; the box wraps the entries at the spaces.
std::string FormatHistoryEntry(const std::string& guesstext, std::int16_t acount,
                               std::int16_t bcount);

// 16-bit signed addition as the game's counters use it; throws std::overflow_error when the
// result does not fit.
std::int16_t checkedAdd16(std::int16_t a, std::int16_t b);

} // namespace quorndel::game
