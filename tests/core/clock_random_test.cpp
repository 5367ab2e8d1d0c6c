// The clock-seeded generator: its range, its dependence on the clock, that a re-seed at an unchanged clock
// reading never brings back the state of the draw before, and an even spread of draws.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>

#include "clock_random.h"

namespace kravi {
namespace {

TEST(ClockRandom, UniformValuesLieInTheHalfOpenUnitIntervalOn24Bits) {
    std::uint64_t now = 0;
    ClockRandom random([&now] { return now += 977; });
    for (int i = 0; i < 100'000; ++i) {
        random.ReseedFromClock();
        const float u = random.NextUniform();
        ASSERT_GE(u, 0.0F);
        ASSERT_LT(u, 1.0F);
        const float scaled = u * 16'777'216.0F;
        ASSERT_EQ(scaled, std::floor(scaled)) << "not a multiple of 2^-24";
    }
}

TEST(ClockRandom, ReseedAtAFrozenClockAfterADrawGivesANewState) {
    ClockRandom random([] { return std::uint64_t{123'456'789}; }, 42);
    std::set<std::uint64_t> seen;
    for (int i = 0; i < 10'000; ++i) {
        random.ReseedFromClock();
        ASSERT_TRUE(seen.insert(random.state()).second) << "a re-seed restored an earlier state at step " << i;
        (void)random.NextUniform();
    }
}

TEST(ClockRandom, TheClockReadingChangesTheSeed) {
    ClockRandom early([] { return std::uint64_t{1'000}; }, 7);
    ClockRandom late([] { return std::uint64_t{1'001}; }, 7);
    early.ReseedFromClock();
    late.ReseedFromClock();
    EXPECT_NE(early.state(), late.state());
}

// Re-seeded before every draw, as the random pick uses it, and with the clock moving in even steps: the draws
// still fill the unit interval evenly, 16 bins of about 6250 each.
TEST(ClockRandom, DrawsAfterEachReseedSpreadEvenly) {
    std::uint64_t now = 0;
    ClockRandom random([&now] { return now += 1'000; }, 3);
    std::array<int, 16> bins{};
    constexpr int Draws = 100'000;
    for (int i = 0; i < Draws; ++i) {
        random.ReseedFromClock();
        bins[static_cast<std::size_t>(random.NextUniform() * 16.0F)]++;
    }
    for (std::size_t bin = 0; bin < bins.size(); ++bin) {
        EXPECT_GT(bins[bin], Draws / 16 * 9 / 10) << bin;
        EXPECT_LT(bins[bin], Draws / 16 * 11 / 10) << bin;
    }
}

}  // namespace
}  // namespace kravi
