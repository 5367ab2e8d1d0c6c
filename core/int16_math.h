#pragma once
// The signed 16-bit arithmetic of the data model: rounding a floating value, converting user text, and
// stepping a position by one, each checked for the 16-bit range.

#include <cstdint>
#include <string_view>

#include "checked.h"

namespace kravi {

using Int16 = std::int16_t;

// Nearest integer, a value exactly halfway going to the even neighbour (0.5 -> 0, 2.5 -> 2, 399.5 -> 400).
// A result outside -32768..32767, or a NaN, is an overflow.
[[nodiscard]] Checked<Int16> RoundToInt16(double x) noexcept;

// The value of an optionally signed decimal integer made of ASCII digits, with spaces allowed before and after.
// Empty text, a lone sign, any other character, or a number outside -32768..32767 is a conversion failure.
[[nodiscard]] Checked<Int16> TextToInt16(std::u16string_view text) noexcept;

// value + 1 and value - 1, failing with an overflow at the ends of the range.
[[nodiscard]] Checked<Int16> Increment(Int16 value) noexcept;
[[nodiscard]] Checked<Int16> Decrement(Int16 value) noexcept;

}  // namespace kravi
