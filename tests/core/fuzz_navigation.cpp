// libFuzzer target: arbitrary bytes become a run of commands and prompt answers (the answers as arbitrary
// UTF-16 text), and after each command the course must lie within the table and every caption be a whole
// entry. A failed table read or overflow would throw and end the run. Everything comes from the input, the
// generator's clock included, so an input that fails fails again.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "navigation_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint64_t now = 0;
    kravi::ClockRandom random([&now] { return now; });
    kravi::testing::World world(&random);
    std::size_t at = 0;
    std::size_t checked = 0;
    while (at < size) {
        const std::uint8_t command = data[at++];
        switch (command % 4) {
        case 0:
            // The rest of the byte moves the clock before the pick; 0 leaves it frozen through it.
            now += command / 4U;
            world.navigation.ShowRandomEntry();
            break;
        case 1: world.navigation.StepBack(); break;
        case 2: {
            // The next byte says how many UTF-16 units follow; 0xFF is a cancel.
            const std::uint8_t length = at < size ? data[at++] : 0;
            if (length == 0xFF) {
                world.answers.push_back(std::nullopt);
            } else {
                std::u16string answer;
                for (std::uint8_t i = 0; i < length && at + 1 < size; ++i, at += 2) {
                    answer.push_back(static_cast<char16_t>(data[at] | (data[at + 1] << 8U)));
                }
                world.answers.push_back(answer);
            }
            world.navigation.GoToNumber();
            break;
        }
        default: world.navigation.StepForward(); break;
        }
        const auto broken = kravi::testing::BrokenInvariant(world, checked);
        if (!broken.empty()) {
            std::fprintf(stderr, "%s\n", broken.c_str());
            std::abort();
        }
        checked = world.captions.size();
    }
    return 0;
}
