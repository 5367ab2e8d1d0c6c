// A long deterministic random walk through the commands with random prompt answers (numbers in and out of
// range, garbage, cancel), checking after every step that the course stays within the table and the panel
// only ever gets whole entries.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "navigation_invariants.h"

namespace kravi {
namespace {

// Sends one World through 20'000 randomly chosen commands and checks each step against the
// position it started from, then against BrokenInvariant. A fixed-seed generator picks both the
// command and the prompt answer, while a counter stands in for the clock behind ClockRandom, so no
// real time enters the walk. Ascii widens char by char, which holds only for ASCII text.
std::u16string Ascii(const std::string& text) { return {text.begin(), text.end()}; }

std::optional<std::u16string> RandomAnswer(std::mt19937& rng) {
    switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
    case 0: return std::nullopt;
    case 1: return Ascii(std::to_string(std::uniform_int_distribution<int>(-5, 405)(rng)));
    case 2: return Ascii(std::to_string(std::uniform_int_distribution<int>(-40'000, 40'000)(rng)));
    // A sign and surrounding spaces, from " +0 " to " +401 ", the latter one past the last entry.
    case 3: return Ascii(" +" + std::to_string(std::uniform_int_distribution<int>(0, 401)(rng)) + " ");
    case 4: {
        // The last two lie just outside the signed 16-bit range; the index bounds below must
        // follow the length of this list.
        static const char* const garbage[] = {"", "abc", "5.5", "1e3", "--1", "0x1F", "   ", "32768", "-32769"};
        return Ascii(garbage[std::uniform_int_distribution<int>(0, 8)(rng)]);
    }
    default: return u"400";
    }
}

TEST(RandomWalk, InvariantsHoldAfterEveryCommand) {
    std::mt19937 rng(20261222);
    std::uint64_t now = 0;
    ClockRandom random([&now] { return now += 37; });
    testing::World world(&random);
    std::size_t checked = 0;
    for (int step = 0; step < 20'000; ++step) {
        const int before = world.navigation.state().CoursePosition;
        const auto captionsBefore = world.captions.size();
        const auto messagesBefore = world.messages.size();
        switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
        case 0: world.navigation.ShowRandomEntry(); break;
        case 1:
            world.navigation.StepBack();
            // At 0 a step back must raise one message; from 5 it must land on 4.
            if (before == 0) {
                ASSERT_EQ(world.messages.size(), messagesBefore + 1);
            } else {
                ASSERT_EQ(world.navigation.state().CoursePosition, before - 1);
            }
            break;
        case 2:
            // Queued before the command runs, so that the prompt finds it.
            world.answers.push_back(RandomAnswer(rng));
            world.navigation.GoToNumber();
            break;
        default:
            world.navigation.StepForward();
            if (before == 400) {
                ASSERT_EQ(world.captions.size(), captionsBefore);
            } else {
                ASSERT_EQ(world.navigation.state().CoursePosition, before + 1);
            }
            break;
        }
        const auto broken = testing::BrokenInvariant(world, checked);
        ASSERT_TRUE(broken.empty()) << broken << " at step " << step;
        // Captions up to here have passed, so the next step compares only new ones with the table.
        checked = world.captions.size();
    }
}

}  // namespace
}  // namespace kravi
