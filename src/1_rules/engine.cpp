#include "engine.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace quorndel::game {

namespace {

std::uint32_t Low32(std::uint64_t value) {
    return static_cast<std::uint32_t>(value);
}
std::uint32_t High32(std::uint64_t value) {
    return static_cast<std::uint32_t>(value >> 32);
}

bool AnyPairEqual(const Digits& d) {
    // The pairs in the order the game has always tested them.
    return d[0] == d[1] || d[1] == d[2] || d[2] == d[3] || d[3] == d[0] || d[0] == d[2] ||
           d[1] == d[3];
}

} // namespace

std::uint64_t ClockSeededRandom::SteadyClockNanos() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

ClockSeededRandom::ClockSeededRandom(ClockReading clock) : clock_(clock) {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    engine_.seed(seed);
}

void ClockSeededRandom::reseedFromClock() {
    const std::uint64_t now = clock_();
    // Two outputs of the current state go into the new seed next to the clock, so re-seeding
    // twice within one clock reading still moves on to a fresh sequence.
    const std::uint64_t carry1 = engine_();
    const std::uint64_t carry2 = engine_();
    std::seed_seq seed{Low32(now),     High32(now),   Low32(carry1),
                       High32(carry1), Low32(carry2), High32(carry2)};
    engine_.seed(seed);
}

float ClockSeededRandom::next() {
    return unitFloat(engine_());
}

float unitFloat(std::uint64_t bits) {
    // Converting a wider fraction to float could round values just below 1 up to 1.0f.
    constexpr int kFloatBits = std::numeric_limits<float>::digits;
    const auto top = static_cast<std::uint32_t>(bits >> (64 - kFloatBits));
    return std::ldexp(static_cast<float>(top), -kFloatBits);
}

Digits DrawSecret(RandomSource& random, float drawrange) {
    random.reseedFromClock();
    Digits digits{0, 0, 0, 0}; // all equal, so at least one attempt is always drawn
    while (AnyPairEqual(digits)) {
        random.reseedFromClock();
        for (auto& digit : digits) {
            // Product in double precision: a float product can round r just below 9/9.5 up to 9.
            const double product =
                static_cast<double>(random.next()) * static_cast<double>(drawrange);
            digit = static_cast<std::int16_t>(std::floor(product));
        }
    }
    return digits;
}

std::string answerText(const Digits& digits) {
    std::string text;
    for (const auto digit : digits) {
        text += std::to_string(digit);
    }
    return text;
}

GuessScore ScoreGuess(const std::array<std::string, 4>& typed, const Digits& digits) {
    GuessScore score{};
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == std::to_string(digits[i])) {
            score.ahit[i] = 1;
            continue;
        }
        for (std::size_t j = 0; j < digits.size(); ++j) {
            if (j != i && typed[i] == std::to_string(digits[j])) {
                score.bhit[i] = 1;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < typed.size(); ++i) {
        score.acount = checkedAdd16(score.acount, score.ahit[i]);
        score.bcount = checkedAdd16(score.bcount, score.bhit[i]);
    }
    return score;
}

std::string FormatHistoryEntry(const std::string& guesstext, std::int16_t acount,
                               std::int16_t bcount) {
    return guesstext + " " + std::to_string(acount) + "A" + std::to_string(bcount) + "B ";
}

std::int16_t checkedAdd16(std::int16_t a, std::int16_t b) {
    const int sum = int{a} + int{b};
    if (sum > std::numeric_limits<std::int16_t>::max() ||
        sum < std::numeric_limits<std::int16_t>::min()) {
        throw std::overflow_error("16-bit counter overflow");
    }
    return static_cast<std::int16_t>(sum);
}

} // namespace quorndel::game
