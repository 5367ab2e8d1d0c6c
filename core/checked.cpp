/*
 * Gives each failed check its fixed wording, which RuntimeCheckError takes as its message.
 */
#include "checked.h"

namespace kravi {

const char* Describe(CheckFailure failure) noexcept {
    switch (failure) {
    case CheckFailure::IndexOutOfRange: return "table index outside 0..400";
    case CheckFailure::Overflow: return "16-bit overflow";
    case CheckFailure::Conversion: return "text is no 16-bit number";
    }
    // Reached only by a value that matches no enumerator.
    return "run-time check failed";
}

}  // namespace kravi
