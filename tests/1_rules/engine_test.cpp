#include "1_rules/engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quorndel::game {
namespace {

constexpr float kDrawRange = 9.5f;

// Plays back a fixed list of values and logs every call: "R" for a re-seed, "n" for a draw.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}

    void reseedFromClock() override { log_ += 'R'; }
    float next() override {
        if (used_ == values_.size()) {
            // Throwing ends the draw loop, which would otherwise spin on the missing values.
            throw std::logic_error("script exhausted");
        }
        log_ += 'n';
        return values_[used_++];
    }

    const std::string& log() const { return log_; }
    std::size_t used() const { return used_; }

private:
    std::vector<float> values_;
    std::size_t used_ = 0;
    std::string log_;
};

// A fixed-seeded generator, so the statistical tests give the same result on every run.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    void reseedFromClock() override {} // keeps its state, as a re-seed must not restart it
    float next() override { return unitFloat(engine_()); }

private:
    std::mt19937_64 engine_;
};

// A value r that draws digit k: the middle of k's interval of r.
float Mid(int k) {
    return static_cast<float>((k + 0.5) / kDrawRange);
}

// Passes calls through to another source but stops a draw that keeps re-seeding, so a draw that
// never ends fails the test instead of hanging it.
class BoundedRandom : public RandomSource {
public:
    explicit BoundedRandom(RandomSource& inner) : inner_(inner) {}

    void reseedFromClock() override {
        if (++reseeds_ > 1000) {
            throw std::runtime_error("the draw keeps repeating its attempts");
        }
        inner_.reseedFromClock();
    }
    float next() override { return inner_.next(); }
    void resetBudget() { reseeds_ = 0; }

private:
    RandomSource& inner_;
    int reseeds_ = 0;
};

bool PairwiseDifferent(const Digits& d) {
    for (std::size_t i = 0; i < d.size(); ++i) {
        for (std::size_t j = i + 1; j < d.size(); ++j) {
            if (d[i] == d[j]) {
                return false;
            }
        }
    }
    return true;
}

// ---- Scoring -------------------------------------------------------------------------------

struct ScoreCase {
    const char* name;
    std::array<std::string, 4> typed;
    Digits secret;
    Digits ahit;
    Digits bhit;
    std::int16_t acount;
    std::int16_t bcount;
};

TEST(ScoreGuess, ScoresEachPositionOnItsOwn) {
    // name, typed texts, secret, ahit, bhit, acount, bcount
    const ScoreCase cases[] = {
        {"9364 vs 3462", {"9", "3", "6", "4"}, {3, 4, 6, 2}, {0, 0, 1, 0}, {0, 1, 0, 1}, 1, 2},
        {"1234 vs 1562", {"1", "2", "3", "4"}, {1, 5, 6, 2}, {1, 0, 0, 0}, {0, 1, 0, 0}, 1, 1},
        {"all right", {"0", "3", "7", "1"}, {0, 3, 7, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}, 4, 0},
        {"all moved", {"3", "0", "1", "2"}, {0, 1, 2, 3}, {0, 0, 0, 0}, {1, 1, 1, 1}, 0, 4},
        {"none shared", {"5", "6", "7", "8"}, {1, 2, 3, 4}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0},
        // A repeated digit is scored once in every position that holds it.
        {"repeated", {"1", "1", "1", "1"}, {1, 2, 3, 4}, {1, 0, 0, 0}, {0, 1, 1, 1}, 1, 3},
        // Texts that are not exactly one digit character never match, whatever they contain.
        {"own digit+", {"12", "2 ", " 3", "04"}, {1, 2, 3, 4}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0},
        {"other forms", {"", "１", "01", "a"}, {1, 2, 3, 4}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0},
        {"one valid", {"a", "1 ", "01", "2"}, {1, 2, 3, 4}, {0, 0, 0, 0}, {0, 0, 0, 1}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GuessScore score = ScoreGuess(c.typed, c.secret);
        EXPECT_EQ(score.ahit, c.ahit);
        EXPECT_EQ(score.bhit, c.bhit);
        EXPECT_EQ(score.acount, c.acount);
        EXPECT_EQ(score.bcount, c.bcount);
    }
}

// ---- Texts ---------------------------------------------------------------------------------

TEST(FormatHistoryEntry, IsGuessSpaceCountsSpace) {
    const struct {
        std::string guess;
        std::int16_t a;
        std::int16_t b;
        std::string entry;
    } cases[] = {
        {"1234", 1, 1, "1234 1A1B "},
        {"9364", 1, 2, "9364 1A2B "},
        {"0371", 4, 0, "0371 4A0B "},
        {"5678", 0, 0, "5678 0A0B "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatHistoryEntry(c.guess, c.a, c.b), c.entry);
    }
}

TEST(answerText, JoinsTheDigitsKeepingALeadingZero) {
    EXPECT_EQ(answerText({0, 3, 7, 1}), "0371");
    EXPECT_EQ(answerText({9, 8, 0, 6}), "9806");
}

TEST(checkedAdd16, AddsWithinRangeAndThrowsOutside) {
    constexpr std::int16_t kMax = std::numeric_limits<std::int16_t>::max();
    constexpr std::int16_t kMin = std::numeric_limits<std::int16_t>::min();
    EXPECT_EQ(checkedAdd16(9, 1), 10);
    EXPECT_EQ(checkedAdd16(kMax - 1, 1), kMax);
    EXPECT_EQ(checkedAdd16(-1, kMin + 1), kMin);
    EXPECT_EQ(checkedAdd16(kMax, kMin), -1);
    EXPECT_THROW(checkedAdd16(kMax, 1), std::overflow_error);
    EXPECT_THROW(checkedAdd16(kMin, -1), std::overflow_error);
    EXPECT_THROW(checkedAdd16(20000, 20000), std::overflow_error);
}

// ---- The draw ------------------------------------------------------------------------------

TEST(DrawSecret, RedrawsAllFourDigitsUntilTheyAreDifferent) {
    ScriptedRandom random({
        Mid(1), Mid(1), Mid(2), Mid(3), // 1 repeats
        Mid(4), Mid(5), Mid(6), Mid(4), // 4 repeats, first and last
        Mid(0), Mid(3), Mid(7), Mid(1), // accepted
        Mid(8), Mid(8), Mid(8), Mid(8), // must never be reached
    });
    EXPECT_EQ(DrawSecret(random, kDrawRange), (Digits{0, 3, 7, 1}));
    // One re-seed before the first test, then one before each attempt of four draws.
    EXPECT_EQ(random.log(), "RRnnnnRnnnnRnnnn");
}

TEST(DrawSecret, TakesTheFloorOfADoublePrecisionProduct) {
    const float justBelowNine = std::nextafter(static_cast<float>(9 / 9.5), 0.0f);
    // In single precision this product rounds up to 9, so only the double product gives 8.
    ASSERT_EQ(static_cast<float>(justBelowNine * kDrawRange), 9.0f);
    const float largest = std::nextafter(1.0f, 0.0f);

    ScriptedRandom random({0.0f, largest, justBelowNine, Mid(4)});
    EXPECT_EQ(DrawSecret(random, kDrawRange), (Digits{0, 9, 8, 4}));
    EXPECT_EQ(random.used(), 4u);
}

TEST(DrawSecret, ClockSeededDrawsAreFourDifferentDigits) {
    ClockSeededRandom random;
    for (int n = 0; n < 2000; ++n) {
        const Digits d = DrawSecret(random, kDrawRange);
        ASSERT_TRUE(std::all_of(d.begin(), d.end(), [](auto x) { return x >= 0 && x <= 9; }))
            << answerText(d);
        ASSERT_TRUE(PairwiseDifferent(d)) << answerText(d);
    }
}

TEST(DrawSecret, EndsEvenWhenTheClockStandsStill) {
    ClockSeededRandom frozen([]() -> std::uint64_t { return 42; });
    BoundedRandom random(frozen);
    for (int n = 0; n < 200; ++n) {
        random.resetBudget();
        ASSERT_TRUE(PairwiseDifferent(DrawSecret(random, kDrawRange)));
    }
}

TEST(DrawSecret, ALeadingZeroIsDrawnAndShown) {
    SeededRandom random(7);
    int leadingZeros = 0;
    for (int n = 0; n < 1000; ++n) {
        const Digits d = DrawSecret(random, kDrawRange);
        if (d[0] == 0) {
            ++leadingZeros;
            const std::string answer = answerText(d);
            ASSERT_EQ(answer.size(), 4u);
            EXPECT_EQ(answer[0], '0');
        }
    }
    EXPECT_GT(leadingZeros, 0);
}

// Per draw the digits 0..8 each weigh 2 and 9 weighs 1 (r * 9.5 lands in [9, 9.5) half as
// often). Rejecting repeated digits shifts the secrets slightly: nine then takes 1/16 of each
// position and every other digit 5/48, so the expected shares are computed by enumerating the
// accepted secrets with their weights.
TEST(DrawSecret, NineComesUpAboutHalfAsOftenAsEachOtherDigit) {
    std::array<double, 10> weight{};
    for (int d = 0; d < 10; ++d) {
        weight[d] = std::min<double>(d + 1, kDrawRange) - d;
    }
    std::array<std::array<double, 10>, 4> share{};
    double total = 0;
    for (int a = 0; a < 10; ++a) {
        for (int b = 0; b < 10; ++b) {
            for (int c = 0; c < 10; ++c) {
                for (int e = 0; e < 10; ++e) {
                    const Digits d{static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                                   static_cast<std::int16_t>(c), static_cast<std::int16_t>(e)};
                    if (!PairwiseDifferent(d)) {
                        continue;
                    }
                    const double w = weight[a] * weight[b] * weight[c] * weight[e];
                    total += w;
                    for (int pos = 0; pos < 4; ++pos) {
                        share[pos][d[pos]] += w;
                    }
                }
            }
        }
    }

    constexpr int kDraws = 60000;
    std::array<std::array<int, 10>, 4> seen{};
    SeededRandom random(20240611);
    for (int n = 0; n < kDraws; ++n) {
        const Digits d = DrawSecret(random, kDrawRange);
        for (int pos = 0; pos < 4; ++pos) {
            ++seen[pos][d[pos]];
        }
    }

    for (int pos = 0; pos < 4; ++pos) {
        for (int digit = 0; digit < 10; ++digit) {
            const double p = share[pos][digit] / total;
            const double expected = kDraws * p;
            const double tolerance = 6 * std::sqrt(kDraws * p * (1 - p));
            EXPECT_NEAR(seen[pos][digit], expected, tolerance)
                << "position " << pos + 1 << ", digit " << digit;
        }
        // The shape the player sees: 9 well below every other digit, at roughly half to 3/5.
        const int rarestOther = *std::min_element(seen[pos].begin(), seen[pos].begin() + 9);
        EXPECT_LT(seen[pos][9], 0.7 * rarestOther) << "position " << pos + 1;
        EXPECT_GT(seen[pos][9], 0.45 * rarestOther) << "position " << pos + 1;
    }
}

// ---- The generator -------------------------------------------------------------------------

TEST(unitFloat, StaysBelowOne) {
    EXPECT_EQ(unitFloat(0), 0.0f);
    EXPECT_EQ(unitFloat(std::numeric_limits<std::uint64_t>::max()), std::nextafter(1.0f, 0.0f));
    EXPECT_EQ(unitFloat(std::uint64_t{1} << 63), 0.5f);
}

TEST(ClockSeededRandom, DrawsCoverZeroToOneButNeverOne) {
    ClockSeededRandom random;
    float low = 1.0f;
    float high = 0.0f;
    for (int n = 0; n < 100000; ++n) {
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
}

std::vector<float> DrawAfterReseed(RandomSource& random) {
    random.reseedFromClock();
    std::vector<float> values(8);
    for (auto& v : values) {
        v = random.next();
    }
    return values;
}

TEST(ClockSeededRandom, ReseedsWithinOneClockReadingDoNotRepeat) {
    ClockSeededRandom random([]() -> std::uint64_t { return 123456789; });
    const auto first = DrawAfterReseed(random);
    const auto second = DrawAfterReseed(random);
    EXPECT_NE(first, second);

    // Nor does a second generator started at the same clock reading.
    ClockSeededRandom other([]() -> std::uint64_t { return 123456789; });
    EXPECT_NE(DrawAfterReseed(other), first);
}

TEST(ClockSeededRandom, BackToBackReseedsOnTheRealClockDoNotRepeat) {
    ClockSeededRandom random;
    EXPECT_NE(DrawAfterReseed(random), DrawAfterReseed(random));
}

} // namespace
} // namespace quorndel::game
