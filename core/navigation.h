#pragma once
// Navigation: the four commands behind the window's buttons and the reading state they share. They reach the
// panel only through setCaption and the user only through the two dialogs, so they run without a window.

#include <cstdint>
#include <functional>
#include <string_view>

#include "aphorism_table.h"
#include "clock_random.h"
#include "dialogs.h"

namespace kravi {

namespace navigation_texts {
inline constexpr std::u16string_view LowerLimitText = u"НИЖНИЙ ПРЕДЕЛ.";
inline constexpr std::u16string_view LowerLimitTitle =
    u" Если бы в молодости Мы не ошибались, сейчас Нас было бы намного меньше.";
inline constexpr std::u16string_view UpperLimitText = u"ВЕРХНИЙ ПРЕДЕЛ.";
inline constexpr std::u16string_view UpperLimitTitle = u"Дети - Расплата с Природой за Любовь.";
inline constexpr std::u16string_view GoToPrompt = u"Введите число от 0 до 400";
inline constexpr std::u16string_view GoToTitle = u"Кравия - движение с наименьшей затратой энергии.";
inline constexpr std::u16string_view GoToDefault = u"0";
}  // namespace navigation_texts

// Every value 0 when the window is created; never saved.
struct ReadingState {
    std::int16_t CoursePosition = 0;     // the current entry of the sequential course; 0..400 between commands
    std::int16_t LastRandomIndex = 0;    // the index shown by the last random pick
    std::int16_t LastEnteredNumber = 0;  // the number converted from the last go-to input
};

class Navigation {
public:
    using SetCaption = std::function<void(std::u16string_view text)>;

    // The table must be filled before the first command runs; table, dialogs and random must outlive this.
    Navigation(const AphorismTable& table, SetCaption setCaption, const Dialogs& dialogs, RandomSource& random);

    void ShowRandomEntry();
    void StepBack();
    void GoToNumber();
    void StepForward();

    [[nodiscard]] const ReadingState& state() const noexcept { return state_; }

private:
    void ShowEntry(std::int16_t index);

    const AphorismTable& table_;
    SetCaption setCaption_;
    const Dialogs& dialogs_;
    RandomSource& random_;
    ReadingState state_;
};

}  // namespace kravi
