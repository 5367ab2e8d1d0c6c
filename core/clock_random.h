#pragma once
// RandomSource: what the random pick needs of a generator. ClockRandom: the generator behind it. Each re-seed
// mixes a reading of a fine steady clock into the generator's current state, so re-seeding at an unchanged
// clock reading after a draw never brings back the state that gave that draw. The clock is a parameter, so a
// test can freeze or script it.

#include <cstdint>
#include <functional>

namespace kravi {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // New state from the clock and the current state.
    virtual void ReseedFromClock() = 0;
    // Next value u with 0 <= u < 1.
    [[nodiscard]] virtual float NextUniform() = 0;
};

class ClockRandom final : public RandomSource {
public:
    // Nanoseconds from some fixed point; only differences and changes matter.
    using Clock = std::function<std::uint64_t()>;

    // The steady clock of the standard library.
    [[nodiscard]] static std::uint64_t SteadyNanoseconds();

    explicit ClockRandom(Clock clock = SteadyNanoseconds, std::uint64_t state = 0);

    void ReseedFromClock() override;

    // 24 random bits, so every value is a float exactly.
    [[nodiscard]] float NextUniform() override;

    [[nodiscard]] std::uint64_t state() const noexcept { return state_; }

private:
    Clock clock_;
    std::uint64_t state_;
};

}  // namespace kravi
