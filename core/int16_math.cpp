/*
 * Converts doubles and text to signed 16-bit numbers and steps them by one, working in a wider
 * type so that InInt16Range can reject a result before it is narrowed.
 */
#include "int16_math.h"

#include <cmath>
#include <limits>

namespace kravi {
namespace {

constexpr int Int16Min = std::numeric_limits<Int16>::min();
constexpr int Int16Max = std::numeric_limits<Int16>::max();

Checked<Int16> InInt16Range(long long value, CheckFailure failure) noexcept {
    if (value < Int16Min || value > Int16Max) return failure;
    return static_cast<Int16>(value);
}

bool IsAsciiDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

}  // namespace

Checked<Int16> RoundToInt16(double x) noexcept {
    // Rejects NaN and infinities, and keeps the later cast to long long defined. The margin of 1.0
    // leaves the edges to the final check: 32767.5 rounds to 32768 and fails, -32768.5 rounds to
    // -32768 and passes.
    if (!std::isfinite(x) || x < Int16Min - 1.0 || x > Int16Max + 1.0) return CheckFailure::Overflow;
    // Spelled out rather than left to the floating-point environment's rounding mode.
    const double floor = std::floor(x);
    const double fraction = x - floor;
    double nearest = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) nearest = floor + 1.0;
    return InInt16Range(static_cast<long long>(nearest), CheckFailure::Overflow);
}

Checked<Int16> TextToInt16(std::u16string_view text) noexcept {
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return CheckFailure::Conversion;
    text = text.substr(first, text.find_last_not_of(u' ') - first + 1);

    bool negative = false;
    if (text.front() == u'+' || text.front() == u'-') {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    // A sign with nothing after it is no number.
    if (text.empty()) return CheckFailure::Conversion;

    // Accumulated digit by digit, and given up once beyond any 16-bit magnitude, so any length of text is read
    // without allocating.
    long long magnitude = 0;
    for (const char16_t c : text) {
        if (!IsAsciiDigit(c)) return CheckFailure::Conversion;
        magnitude = magnitude * 10 + (c - u'0');
        // The limit is 32768 so that "-32768" gets through; without the minus sign the range check
        // below refuses it.
        if (magnitude > -static_cast<long long>(Int16Min)) return CheckFailure::Conversion;
    }
    return InInt16Range(negative ? -magnitude : magnitude, CheckFailure::Conversion);
}

Checked<Int16> Increment(Int16 value) noexcept { return InInt16Range(value + 1LL, CheckFailure::Overflow); }

Checked<Int16> Decrement(Int16 value) noexcept { return InInt16Range(value - 1LL, CheckFailure::Overflow); }

}  // namespace kravi
