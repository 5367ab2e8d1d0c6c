// Form1Model, the window apart from its widgets: Load shows the welcome text and then fills the table, a
// double click shows the about message, and each button's click runs its command.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "form1_model.h"

namespace kravi {
namespace {

const std::u16string Welcome = std::u16string(48, u' ') + u"ДОБРО ПОЖАЛОВАТЬ В ЦАРСТВО КРАВИОЛОГИИ !";

struct Shown {
    std::u16string text, title;
    bool operator==(const Shown&) const = default;
};

// A model whose panel and dialogs record what they are given; the prompt answers "7".
struct Recorded {
    explicit Recorded(Form1Model::Fill fill = Form1Model::DefaultFill)
        : model([this](std::u16string_view text) { captions.emplace_back(text); },
                Dialogs{[this](std::u16string_view text, std::u16string_view title) {
                            messages.push_back({std::u16string{text}, std::u16string{title}});
                        },
                        [this](std::u16string_view prompt, std::u16string_view title, std::u16string_view) {
                            prompts.push_back({std::u16string{prompt}, std::u16string{title}});
                            return std::optional<std::u16string>{u"7"};
                        }},
                std::move(fill)) {}

    std::vector<std::u16string> captions;
    std::vector<Shown> messages;
    std::vector<Shown> prompts;
    Form1Model model;
};

TEST(Form1Model, LoadShowsTheWelcomeTextThenFillsTheTable) {
    std::optional<std::vector<std::u16string>> captionsAtFill;  // what the panel had been given when the fill began
    const AphorismTable* filled = nullptr;
    Recorded window([&](AphorismTable& table) {
        captionsAtFill = window.captions;
        filled = &table;
        Form1Model::DefaultFill(table);
    });
    window.model.Load();
    ASSERT_TRUE(captionsAtFill.has_value()) << "Load did not fill the table";
    EXPECT_EQ(*captionsAtFill, std::vector<std::u16string>{Welcome});
    // Nothing after the fill: the panel still shows the welcome text, and the table is full.
    EXPECT_EQ(window.captions, std::vector<std::u16string>{Welcome});
    for (int i = 0; i <= MaxEntryIndex; ++i) {
        EXPECT_EQ(filled->Entry(i).value(), ContentText(static_cast<std::size_t>(i))) << i;
    }
    EXPECT_TRUE(window.messages.empty());
    EXPECT_TRUE(window.prompts.empty());
}

// With the built-in fill: once Load has run, the commands find every entry in its slot.
TEST(Form1Model, AfterLoadTheTableIsFull) {
    Recorded window;
    window.model.Load();
    window.captions.clear();
    for (int i = 0; i < MaxEntryIndex; ++i) window.model.Click(layout::Command::StepForward);
    ASSERT_EQ(window.captions.size(), static_cast<std::size_t>(MaxEntryIndex));
    for (int i = 1; i <= MaxEntryIndex; ++i) {
        EXPECT_EQ(window.captions[static_cast<std::size_t>(i - 1)], ContentText(static_cast<std::size_t>(i))) << i;
    }
    window.model.Click(layout::Command::GoToNumber);  // answers 7, then back to 0 by steps
    for (int i = 0; i < 7; ++i) window.model.Click(layout::Command::StepBack);
    EXPECT_EQ(window.captions.back(), ContentText(0));
}

TEST(Form1Model, DblClickShowsTheAboutMessageAndNothingElse) {
    Recorded window;
    window.model.Load();
    window.model.DblClick();
    const Shown about{u"Меня надо любить или не любить и тогда все проблемы с пониманием или непониманием Меня отлетят.",
                      u"Кравиология о Себе:"};
    EXPECT_EQ(window.messages, std::vector<Shown>{about});
    EXPECT_EQ(window.captions, std::vector<std::u16string>{Welcome});
    EXPECT_TRUE(window.prompts.empty());
}

struct ClickCase {
    const char* name;
    layout::Command command;
    std::vector<int> captions;  // the entries the panel is given; -1: an entry the random pick chose
    std::vector<Shown> messages;
    std::vector<Shown> prompts;
    int position;
};

// Test names and failure reports show the row by its name.
void PrintTo(const ClickCase& row, std::ostream* out) { *out << row.name; }

class ClickRoutes : public ::testing::TestWithParam<ClickCase> {};

// Each click on a freshly loaded window, told apart by what its command does there.
TEST_P(ClickRoutes, EachButtonRunsItsCommand) {
    const ClickCase& row = GetParam();
    Recorded window;
    window.model.Load();
    window.captions.clear();

    window.model.Click(row.command);

    ASSERT_EQ(window.captions.size(), row.captions.size());
    for (std::size_t i = 0; i < row.captions.size(); ++i) {
        const int index = row.captions[i] >= 0 ? row.captions[i] : window.model.state().LastRandomIndex;
        EXPECT_EQ(window.captions[i], ContentText(static_cast<std::size_t>(index))) << i;
    }
    if (row.captions == std::vector<int>{-1}) {
        EXPECT_NE(window.model.state().LastRandomIndex, 0);
    }
    EXPECT_EQ(window.messages, row.messages);
    EXPECT_EQ(window.prompts, row.prompts);
    EXPECT_EQ(window.model.state().CoursePosition, row.position);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ClickRoutes,
    ::testing::Values(
        // Command1: a random entry, never entry 0 first, and the course stays where it was.
        ClickCase{"command1_random", layout::Command::Random, {-1}, {}, {}, 0},
        // Command2: at the start of the course, the lower limit.
        ClickCase{"command2_back", layout::Command::StepBack, {},
                  {{u"НИЖНИЙ ПРЕДЕЛ.", u" Если бы в молодости Мы не ошибались, сейчас Нас было бы намного меньше."}}, {}, 0},
        // Command3: the go-to prompt, answered 7; the command shows entry 7 on its way as well, which is no
        // change to the panel.
        ClickCase{"command3_go_to", layout::Command::GoToNumber, {7}, {},
                  {{u"Введите число от 0 до 400", u"Кравия - движение с наименьшей затратой энергии."}}, 7},
        // Command4: one step forward.
        ClickCase{"command4_forward", layout::Command::StepForward, {1}, {}, {}, 1}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace kravi
