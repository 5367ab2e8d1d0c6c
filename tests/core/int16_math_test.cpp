// The 16-bit arithmetic of the data model: rounding half to even, text conversion, checked steps.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "int16_math.h"

namespace kravi {
namespace {

// Two tables of rows drive the parameterized tests here: a row pairs an input with the number
// expected, or with nullopt where the call must fail. One body per table serves both outcomes,
// choosing its branch by whether the row expects a number and checking ok() before it reads the
// value or the error. The one-step functions are checked directly at the end, without a table.
struct RoundCase {
    const char* name;
    double x;
    std::optional<int> expected;  // nullopt: overflow
};

// Test names and failure reports show the row by its name.
void PrintTo(const RoundCase& row, std::ostream* out) { *out << row.name; }

// Adds no set-up of its own; it binds the row type to the suite name that TEST_P and
// INSTANTIATE_TEST_SUITE_P share.
class RoundToInt16Test : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToInt16Test, NearestWithHalvesToEven) {
    const auto& c = GetParam();
    const auto result = RoundToInt16(c.x);
    // Asks whether a number is present, not whether it is nonzero, so a row expecting 0 still
    // comes this way.
    if (c.expected) {
        // ASSERT leaves the test body on failure, so the dereference below is not reached without
        // a value.
        ASSERT_TRUE(result.ok()) << c.x;
        EXPECT_EQ(*result, *c.expected) << c.x;
    } else {
        ASSERT_FALSE(result.ok()) << c.x;
        EXPECT_EQ(result.error(), CheckFailure::Overflow);
    }
}

// The range is judged after rounding. 32767.4 becomes 32767 and fits; 32767.5 is a tie that goes
// to the even 32768 and overflows; -32768.5 goes to the even -32768 and fits. Row names become
// part of the test names, so they must be unique and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundToInt16Test,
    ::testing::Values(
        // The rows of the random pick: halves go to the even neighbour.
        RoundCase{"half_to_zero", 0.5, 0}, RoundCase{"one_and_half_up", 1.5, 2}, RoundCase{"two_and_half_down", 2.5, 2},
        RoundCase{"twelve_and_half_down", 12.5, 12}, RoundCase{"thirty_seven_and_half_up", 37.5, 38},
        RoundCase{"just_below_upper_half", 399.49, 399}, RoundCase{"upper_half_up", 399.5, 400},
        RoundCase{"below_half", 0.4999, 0}, RoundCase{"zero", 0.0, 0}, RoundCase{"above_half", 0.5001, 1},
        // Single precision as the pick computes it.
        RoundCase{"float_399_49", static_cast<double>(399.49F), 399}, RoundCase{"float_below_400", static_cast<double>(399.99997F), 400},
        // Negatives and the ends of the range.
        RoundCase{"minus_half", -0.5, 0}, RoundCase{"minus_one_and_half", -1.5, -2},
        RoundCase{"max", 32767.4, 32767}, RoundCase{"max_half_overflows", 32767.5, std::nullopt},
        RoundCase{"min_half", -32768.5, -32768}, RoundCase{"below_min", -32769.0, std::nullopt},
        RoundCase{"huge", 1e300, std::nullopt},
        RoundCase{"nan", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        RoundCase{"infinity", std::numeric_limits<double>::infinity(), std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// The row owns its text: one row joins two strings at run time, and a view of that temporary would
// dangle.
struct TextCase {
    const char* name;
    std::u16string text;
    std::optional<int> expected;  // nullopt: conversion failure
};

// Test names and failure reports show the row by its name.
void PrintTo(const TextCase& row, std::ostream* out) { *out << row.name; }

class TextToInt16Test : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextToInt16Test, OptionallySignedAsciiDecimal) {
    const auto& c = GetParam();
    const auto result = TextToInt16(c.text);
    if (c.expected) {
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(*result, *c.expected);
    } else {
        ASSERT_FALSE(result.ok());
        // A number too large for 16 bits, such as 32768 as text, also counts as Conversion here,
        // not as Overflow.
        EXPECT_EQ(result.error(), CheckFailure::Conversion);
        EXPECT_THROW((void)result.value(), RuntimeCheckError);
    }
}

// Spaces are accepted only around the number, and a sign must touch its digits. Length alone
// decides nothing: a hundred zeros before 400 still give 400, while the long run of nines must
// fail, not wrap.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextToInt16Test,
    ::testing::Values(
        TextCase{"zero", u"0", 0}, TextCase{"in_range", u"400", 400}, TextCase{"plus_sign", u"+5", 5},
        TextCase{"minus_sign", u"-17", -17}, TextCase{"minus_zero", u"-0", 0}, TextCase{"leading_zeros", u"007", 7},
        TextCase{"spaces_around", u"  7 ", 7}, TextCase{"max", u"32767", 32767}, TextCase{"min", u"-32768", -32768},
        TextCase{"many_leading_zeros", u"00000000000000000012", 12},
        TextCase{"very_many_leading_zeros", std::u16string(100, u'0') + u"400", 400},
        TextCase{"empty", u"", std::nullopt}, TextCase{"only_spaces", u"   ", std::nullopt},
        TextCase{"lone_plus", u"+", std::nullopt}, TextCase{"lone_minus", u"-", std::nullopt},
        TextCase{"sign_then_space", u"- 5", std::nullopt}, TextCase{"two_signs", u"+-5", std::nullopt},
        TextCase{"letters", u"abc", std::nullopt}, TextCase{"cyrillic", u"пять", std::nullopt},
        TextCase{"fraction", u"5.5", std::nullopt}, TextCase{"exponent", u"1e3", std::nullopt},
        TextCase{"hexadecimal", u"0x10", std::nullopt}, TextCase{"inner_space", u"1 2", std::nullopt},
        TextCase{"tab", u"\t5", std::nullopt}, TextCase{"arabic_indic_digit", u"\u0663", std::nullopt},
        TextCase{"fullwidth_digit", u"\uFF11", std::nullopt}, TextCase{"above_max", u"32768", std::nullopt},
        TextCase{"below_min", u"-32769", std::nullopt},
        TextCase{"beyond_64_bits", u"99999999999999999999999", std::nullopt},
        TextCase{"trailing_garbage", u"12abc", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// The range is lopsided: -32767 can still step down to -32768, but 32767 has no successor.
TEST(CheckedSteps, IncrementAndDecrementStopAtTheEndsOfTheRange) {
    EXPECT_EQ(*Increment(0), 1);
    EXPECT_EQ(*Decrement(0), -1);
    EXPECT_EQ(*Increment(399), 400);
    EXPECT_EQ(*Decrement(-32767), -32768);
    EXPECT_EQ(Increment(32767).error(), CheckFailure::Overflow);
    EXPECT_FALSE(Increment(32767).ok());
    EXPECT_FALSE(Decrement(-32768).ok());
    // Calling value() on a failed step throws, whereas ok() and error() only report the failure.
    EXPECT_THROW((void)Decrement(-32768).value(), RuntimeCheckError);
}

}  // namespace
}  // namespace kravi
