#include "navigation.h"

#include <algorithm>
#include <utility>

#include "int16_math.h"

namespace kravi {
namespace {

// The table's last index, not its size: rounded, the end indexes come out about half as often as the inner ones.
constexpr float RandomScale = static_cast<float>(MaxEntryIndex);

}  // namespace

Navigation::Navigation(const AphorismTable& table, SetCaption setCaption, const Dialogs& dialogs,
                       RandomSource& random)
    : table_(table), setCaption_(std::move(setCaption)), dialogs_(dialogs), random_(random) {}

void Navigation::ShowEntry(std::int16_t index) { setCaption_(table_.Entry(index).value()); }

void Navigation::ShowRandomEntry() {
    std::int16_t index = state_.LastRandomIndex;
    // A draw equal to the last pick starts over with a new re-seed and changes nothing.
    while (index == state_.LastRandomIndex) {
        random_.ReseedFromClock();
        // The product is taken in single precision; widening it to double is exact.
        const float scaled = random_.NextUniform() * RandomScale;
        index = RoundToInt16(static_cast<double>(scaled)).value();
    }
    state_.LastRandomIndex = index;
    ShowEntry(index);
}

void Navigation::StepBack() {
    if (state_.CoursePosition > 0) {
        state_.CoursePosition = Decrement(state_.CoursePosition).value();
        ShowEntry(state_.CoursePosition);
    } else {
        dialogs_.ShowMessage(navigation_texts::LowerLimitText, navigation_texts::LowerLimitTitle);
    }
}

void Navigation::StepForward() {
    if (state_.CoursePosition < MaxEntryIndex) {
        state_.CoursePosition = Increment(state_.CoursePosition).value();
        ShowEntry(state_.CoursePosition);
    } else {
        dialogs_.ShowMessage(navigation_texts::UpperLimitText, navigation_texts::UpperLimitTitle);
    }
}

void Navigation::GoToNumber() {
    using namespace navigation_texts;
    const auto answer = dialogs_.AskText(GoToPrompt, GoToTitle, GoToDefault);
    if (!answer) return;  // cancelled: nothing changes

    const auto number = TextToInt16(*answer);
    if (!number) {
        // Not a number at all: repeat the request as a message.
        dialogs_.ShowMessage(GoToPrompt, GoToTitle);
        return;
    }
    state_.LastEnteredNumber = *number;

    if (state_.LastEnteredNumber < 0) {
        // Below the course: the lower limit, then its first entry.
        dialogs_.ShowMessage(LowerLimitText, LowerLimitTitle);
        state_.CoursePosition = 0;
    } else {
        // 0..401 step forward from the entry before; anything above 401 meets the upper limit as 401 does.
        const auto before = std::min(state_.LastEnteredNumber, static_cast<std::int16_t>(MaxEntryIndex + 1));
        state_.CoursePosition = Decrement(before).value();
        StepForward();
    }
    ShowEntry(state_.CoursePosition);
}

}  // namespace kravi
