// The clock-seeded generator: its range, its dependence on the clock, and that a re-seed at an unchanged
// clock reading never brings back the state of the draw before.

#include <gtest/gtest.h>

#include <cmath>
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

TEST(ClockRandom, SameClockAndStateGiveTheSameDraws) {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    ClockRandom first([&a] { return a += 10; }, 5);
    ClockRandom second([&b] { return b += 10; }, 5);
    for (int i = 0; i < 100; ++i) {
        first.ReseedFromClock();
        second.ReseedFromClock();
        ASSERT_EQ(first.NextUniform(), second.NextUniform());
    }
}

}  // namespace
}  // namespace kravi
