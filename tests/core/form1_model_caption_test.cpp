// Form1Model hands the panel a caption only when it changes: every new text once, in order, and nothing
// when a command leaves the panel as it was (the front ends announce each caption they are handed).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content_texts.h"
#include "form1_model.h"
#include "window_layout.h"

namespace kravi {
namespace {

using layout::Command;

struct Step {
    Command command;
    std::optional<std::u16string> answer{};  // what the go-to prompt is answered with
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<int> entries;  // the entries handed over after the welcome text, in order
};

std::u16string Entry(int index) { return std::u16string{ContentTexts.at(static_cast<std::size_t>(index))}; }

class Form1ModelCaptions : public ::testing::TestWithParam<Case> {};

TEST_P(Form1ModelCaptions, HandsOverEachChangeOnce) {
    std::vector<std::u16string> captions;
    std::optional<std::u16string> answer;
    Dialogs dialogs{[](std::u16string_view, std::u16string_view) {},
                    [&](std::u16string_view, std::u16string_view, std::u16string_view) { return answer; }};
    Form1Model model([&](std::u16string_view text) { captions.emplace_back(text); }, dialogs);
    model.Load();
    for (const Step& step : GetParam().steps) {
        answer = step.answer;
        model.Click(step.command);
    }
    std::vector<std::u16string> expected{std::u16string{layout::WelcomeText}};
    for (const int index : GetParam().entries) expected.push_back(Entry(index));
    EXPECT_EQ(captions, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Form1ModelCaptions,
    ::testing::Values(
        Case{"StartShowsTheWelcomeText", {}, {}},
        Case{"LowerLimitKeepsTheWelcomeText", {{Command::StepBack}}, {}},
        Case{"ForwardAndBackHandOverEachEntry",
             {{Command::StepForward}, {Command::StepForward}, {Command::StepBack}, {Command::StepForward}}, {1, 2, 1, 2}},
        Case{"UpperLimitKeepsEntry400",
             {{Command::GoToNumber, u"400"}, {Command::StepForward}, {Command::GoToNumber, u"401"}}, {400}},
        Case{"UpperLimitFromAnotherEntryShowsEntry400", {{Command::GoToNumber, u"5"}, {Command::GoToNumber, u"401"}},
             {5, 400}},
        Case{"GoingToTheShownEntryHandsNothingOver",
             {{Command::GoToNumber, u"7"}, {Command::GoToNumber, u"7"}}, {7}},
        Case{"BelowTheCourseShowsEntry0", {{Command::GoToNumber, u"3"}, {Command::GoToNumber, u"-2"}}, {3, 0}},
        Case{"CancelAndGarbageHandNothingOver",
             {{Command::StepForward}, {Command::GoToNumber, std::nullopt}, {Command::GoToNumber, u"abc"}}, {1}}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string{param.param.name}; });

}  // namespace
}  // namespace kravi
