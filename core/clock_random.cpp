#include "clock_random.h"

#include <chrono>
#include <utility>

namespace kravi {
namespace {

// The SplitMix64 finaliser: a bijection on 64 bits with good avalanche.
constexpr std::uint64_t Mix(std::uint64_t z) noexcept {
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

constexpr std::uint64_t GoldenGamma = 0x9E3779B97F4A7C15ULL;

}  // namespace

std::uint64_t ClockRandom::SteadyNanoseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

ClockRandom::ClockRandom(Clock clock, std::uint64_t state) : clock_(std::move(clock)), state_(state) {}

void ClockRandom::ReseedFromClock() {
    // For a fixed clock reading this maps states one to one, and a draw always moves the state, so the
    // same reading after a draw gives a state other than the one before it.
    state_ = Mix(state_ ^ Mix(clock_() + GoldenGamma));
}

float ClockRandom::NextUniform() {
    state_ += GoldenGamma;
    const std::uint64_t bits = Mix(state_) >> 40U;  // the top 24 bits
    return static_cast<float>(bits) * 0x1.0p-24F;
}

}  // namespace kravi
