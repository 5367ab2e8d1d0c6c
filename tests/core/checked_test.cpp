// Checked<T>: a failure's value is the run-time error of its check, a success has no failure to give, and
// the value of a temporary outlives it.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "checked.h"

namespace kravi {
namespace {

TEST(Checked, TheValueOfAFailureRaisesItsCheck) {
    for (const auto failure : {CheckFailure::IndexOutOfRange, CheckFailure::Overflow, CheckFailure::Conversion}) {
        const Checked<int> result = failure;
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error(), failure);
        try {
            (void)result.value();
            ADD_FAILURE() << Describe(failure) << ": no error raised";
        } catch (const RuntimeCheckError& error) {
            EXPECT_EQ(error.failure(), failure);
        }
        EXPECT_THROW((void)*Checked<int>(failure), RuntimeCheckError);
    }
}

// Asking a success for its failure is the caller's fault: it ends the program rather than make one up.
TEST(CheckedDeathTest, ASuccessHasNoFailure) {
    EXPECT_DEATH_IF_SUPPORTED((void)Checked<int>(5).error(), "");
    const Checked<int> held = 7;
    EXPECT_DEATH_IF_SUPPORTED((void)held.error(), "");
}

Checked<std::string> LongText() { return std::string(200, 'x'); }

// A temporary's value is handed over whole; a reference held to it would dangle once the temporary ends
// (which the address sanitizer reports).
TEST(Checked, TheValueOfATemporaryOutlivesIt) {
    static_assert(std::is_same_v<decltype(LongText().value()), std::string>);
    static_assert(std::is_same_v<decltype(*LongText()), std::string>);
    const auto& kept = LongText().value();
    const auto& dereferenced = *LongText();
    EXPECT_EQ(kept, std::string(200, 'x'));
    EXPECT_EQ(dereferenced, std::string(200, 'x'));
    // A named result is read in place.
    const Checked<std::string> named = LongText();
    static_assert(std::is_same_v<decltype(named.value()), const std::string&>);
    EXPECT_EQ(&named.value(), &*named);
}

}  // namespace
}  // namespace kravi
