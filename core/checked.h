#pragma once
// Checked<T>: the result of an operation guarded by a run-time check (a table index, a 16-bit range, a text
// conversion). It holds either the value or the failed check; the caller must look at it, and asking a failed
// result for its value raises RuntimeCheckError instead of reading garbage. Asking a success for its failure
// is a fault of the caller's and ends the program.

#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

namespace kravi {

enum class CheckFailure {
    IndexOutOfRange,  // a table read outside 0..400
    Overflow,         // a result outside the signed 16-bit range, or not a number at all
    Conversion,       // a text that is no signed 16-bit decimal number
};

[[nodiscard]] const char* Describe(CheckFailure failure) noexcept;

class RuntimeCheckError : public std::logic_error {
public:
    explicit RuntimeCheckError(CheckFailure failure) : std::logic_error(Describe(failure)), failure_(failure) {}
    [[nodiscard]] CheckFailure failure() const noexcept { return failure_; }

private:
    CheckFailure failure_;
};

template <typename T>
class [[nodiscard]] Checked {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): a plain success
    Checked(T value) noexcept(std::is_nothrow_move_constructible_v<T>) : state_(std::move(value)) {}
    Checked(CheckFailure failure) noexcept : state_(failure) {}  // NOLINT(google-explicit-constructor): a plain failure

    [[nodiscard]] bool ok() const noexcept { return std::holds_alternative<T>(state_); }
    explicit operator bool() const noexcept { return ok(); }

    [[nodiscard]] const T& value() const& {
        ThrowIfFailed();
        return std::get<T>(state_);
    }
    // A temporary gives its value away rather than a reference into itself.
    [[nodiscard]] T value() && {
        ThrowIfFailed();
        return std::get<T>(std::move(state_));
    }
    [[nodiscard]] const T& operator*() const& { return value(); }
    [[nodiscard]] T operator*() && { return std::move(*this).value(); }

    // The failed check; only a failure has one.
    [[nodiscard]] CheckFailure error() const noexcept {
        const auto* failure = std::get_if<CheckFailure>(&state_);
        if (failure == nullptr) std::terminate();
        return *failure;
    }

private:
    void ThrowIfFailed() const {
        if (const auto* failure = std::get_if<CheckFailure>(&state_)) throw RuntimeCheckError(*failure);
    }

    std::variant<T, CheckFailure> state_;
};

}  // namespace kravi
