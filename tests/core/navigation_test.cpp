// The four navigation commands against a scripted panel, dialogs and generator: the course and its limits,
// the go-to prompt and its outcomes, and the random pick with its start-over.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "navigation_harness.h"

namespace kravi {
namespace {

using namespace navigation_texts;
using testing::Message;
using testing::World;

const Message LowerLimit{std::u16string{LowerLimitText}, std::u16string{LowerLimitTitle}};
const Message UpperLimit{std::u16string{UpperLimitText}, std::u16string{UpperLimitTitle}};
const Message AskAgain{std::u16string{GoToPrompt}, std::u16string{GoToTitle}};

// Moves the course to position by going to it, then forgets what that showed.
void StartAt(World& world, int position) {
    world.answers.push_back(std::u16string{u"0"});
    world.navigation.GoToNumber();
    for (int i = 0; i < position; ++i) world.navigation.StepForward();
    world.captions.clear();
    world.messages.clear();
    world.prompts.clear();
    ASSERT_EQ(world.navigation.state().CoursePosition, position);
}

enum class Step { Back, Forward };

struct StepCase {
    const char* name;
    int startAt;
    Step step;
    std::vector<int> captions;  // entries the panel is given; none: it keeps what it showed
    std::vector<Message> messages;
    int position;
};

// Test names and failure reports show the row by its name.
void PrintTo(const StepCase& row, std::ostream* out) { *out << row.name; }

class StepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepTest, Outcome) {
    const auto& c = GetParam();
    World world;
    if (c.startAt != 0) StartAt(world, c.startAt);
    c.step == Step::Back ? world.navigation.StepBack() : world.navigation.StepForward();
    std::vector<std::u16string> expected;
    for (int index : c.captions) expected.push_back(world.Entry(index));
    EXPECT_EQ(world.captions, expected);
    EXPECT_EQ(world.messages, c.messages);
    EXPECT_EQ(world.navigation.state().CoursePosition, c.position);
}

INSTANTIATE_TEST_SUITE_P(
    Course, StepTest,
    ::testing::Values(
        // A fresh window: back meets the lower limit and the panel keeps its text; forward shows entry 1.
        StepCase{"back_on_a_fresh_window", 0, Step::Back, {}, {LowerLimit}, 0},
        StepCase{"forward_on_a_fresh_window", 0, Step::Forward, {1}, {}, 1},
        StepCase{"back_from_one_to_zero", 1, Step::Back, {0}, {}, 0},
        StepCase{"back_from_the_end", 400, Step::Back, {399}, {}, 399},
        StepCase{"forward_to_the_end", 399, Step::Forward, {400}, {}, 400},
        StepCase{"forward_at_the_upper_limit", 400, Step::Forward, {}, {UpperLimit}, 400}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Course, WalksTheWholeTableBothWays) {
    World world;
    for (int i = 1; i <= 400; ++i) world.navigation.StepForward();
    world.navigation.StepForward();
    for (int i = 399; i >= 0; --i) world.navigation.StepBack();
    ASSERT_EQ(world.captions.size(), 800U);
    for (int i = 0; i < 400; ++i) EXPECT_EQ(world.captions[static_cast<std::size_t>(i)], world.Entry(i + 1));
    for (int i = 0; i < 400; ++i) EXPECT_EQ(world.captions[400 + static_cast<std::size_t>(i)], world.Entry(399 - i));
    EXPECT_EQ(world.messages, std::vector<Message>{UpperLimit});
}

struct GoToCase {
    const char* name;
    int startAt;
    std::optional<std::u16string> answer;  // nullopt: cancel
    std::vector<int> captions;             // entries the panel is given, in order
    std::vector<Message> messages;
    int position;
    std::optional<int> entered;            // LastEnteredNumber afterwards; nullopt: unchanged
};

// Test names and failure reports show the row by its name.
void PrintTo(const GoToCase& row, std::ostream* out) { *out << row.name; }

class GoToNumberTest : public ::testing::TestWithParam<GoToCase> {};

TEST_P(GoToNumberTest, Outcome) {
    const auto& c = GetParam();
    World world;
    StartAt(world, c.startAt);
    const auto enteredBefore = world.navigation.state().LastEnteredNumber;
    world.answers.push_back(c.answer);

    world.navigation.GoToNumber();

    ASSERT_EQ(world.prompts.size(), 1U);
    EXPECT_EQ(world.prompts[0].prompt, GoToPrompt);
    EXPECT_EQ(world.prompts[0].title, GoToTitle);
    EXPECT_EQ(world.prompts[0].defaultText, u"0");
    std::vector<std::u16string> expected;
    for (int index : c.captions) expected.push_back(world.Entry(index));
    EXPECT_EQ(world.captions, expected);
    EXPECT_EQ(world.messages, c.messages);
    EXPECT_EQ(world.navigation.state().CoursePosition, c.position);
    EXPECT_EQ(world.navigation.state().LastEnteredNumber, c.entered.value_or(enteredBefore));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, GoToNumberTest,
    ::testing::Values(
        // 0..400: the entry, set twice (by the nested step and again after it).
        GoToCase{"default_zero", 0, u"0", {0, 0}, {}, 0, 0},
        GoToCase{"one", 0, u"1", {1, 1}, {}, 1, 1},
        GoToCase{"last_entry", 0, u"400", {400, 400}, {}, 400, 400},
        GoToCase{"back_from_the_end", 400, u"5", {5, 5}, {}, 5, 5},
        GoToCase{"spaces_around", 0, u" 7 ", {7, 7}, {}, 7, 7},
        GoToCase{"plus_sign", 0, u"+5", {5, 5}, {}, 5, 5},
        GoToCase{"leading_zeros", 0, u"007", {7, 7}, {}, 7, 7},
        // 401 and beyond: the upper limit, then entry 400 once.
        GoToCase{"just_past_the_end", 10, u"401", {400}, {UpperLimit}, 400, 401},
        GoToCase{"past_the_end", 0, u"402", {400}, {UpperLimit}, 400, 402},
        GoToCase{"largest", 0, u"32767", {400}, {UpperLimit}, 400, 32767},
        // Negative: the lower limit, then entry 0.
        GoToCase{"minus_one", 10, u"-1", {0}, {LowerLimit}, 0, -1},
        GoToCase{"smallest", 10, u"-32768", {0}, {LowerLimit}, 0, -32768},
        // No number: the request again as a message, nothing else.
        GoToCase{"empty", 10, u"", {}, {AskAgain}, 10, std::nullopt},
        GoToCase{"letters", 10, u"abc", {}, {AskAgain}, 10, std::nullopt},
        GoToCase{"fraction", 10, u"5.5", {}, {AskAgain}, 10, std::nullopt},
        GoToCase{"beyond_16_bits", 10, u"32768", {}, {AskAgain}, 10, std::nullopt},
        // Cancel: nothing at all.
        GoToCase{"cancel", 10, std::nullopt, {}, {}, 10, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(GoToNumber, RemembersTheLastConvertedNumber) {
    World world;
    world.answers = {std::u16string{u"12"}, std::u16string{u"zz"}, std::nullopt};
    world.navigation.GoToNumber();
    world.navigation.GoToNumber();
    world.navigation.GoToNumber();
    EXPECT_EQ(world.navigation.state().LastEnteredNumber, 12);
    EXPECT_EQ(world.navigation.state().CoursePosition, 12);
}

TEST(RandomPick, ShowsTheDrawnEntryAndLeavesTheCourseAlone) {
    World world;
    StartAt(world, 10);
    world.scripted.values = {0.5925F};  // 237
    world.navigation.ShowRandomEntry();
    EXPECT_EQ(world.captions, std::vector<std::u16string>{world.Entry(237)});
    EXPECT_EQ(world.navigation.state().LastRandomIndex, 237);
    world.navigation.StepForward();
    EXPECT_EQ(world.captions.back(), world.Entry(11));
}

struct DrawCase {
    const char* name;
    float u;
    int index;
};

// Test names and failure reports show the row by its name.
void PrintTo(const DrawCase& row, std::ostream* out) { *out << row.name; }

class RandomDraw : public ::testing::TestWithParam<DrawCase> {};

// u x 400.0 rounded half to even with no other integer step: u = m/32 for odd m gives v = m x 12.5.
TEST_P(RandomDraw, RoundsTheProductHalfToEven) {
    World world;
    world.scripted.values = {GetParam().u};
    world.navigation.ShowRandomEntry();
    EXPECT_EQ(world.navigation.state().LastRandomIndex, GetParam().index);
    EXPECT_EQ(world.captions, std::vector<std::u16string>{world.Entry(GetParam().index)});
}

INSTANTIATE_TEST_SUITE_P(
    Draws, RandomDraw,
    ::testing::Values(DrawCase{"twelve_and_half", 1.0F / 32, 12}, DrawCase{"thirty_seven_and_half", 3.0F / 32, 38},
                      DrawCase{"three_hundred_eighty_seven_and_half", 31.0F / 32, 388},
                      DrawCase{"half_way", 0.5F, 200}, DrawCase{"largest_draw", 1.0F - 0x1.0p-24F, 400},
                      DrawCase{"just_above_half", 0.00126F, 1}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RandomPick, TheFirstPickNeverShowsZero) {
    World world;
    world.scripted.values = {0.0F, 0.001F, 0.5F};  // 0, 0 (0.4 rounds down), then 200
    world.navigation.ShowRandomEntry();
    EXPECT_EQ(world.scripted.reseeds, 3);
    EXPECT_EQ(world.scripted.drawsWithoutReseed, 0);
    EXPECT_EQ(world.captions, std::vector<std::u16string>{world.Entry(200)});
    EXPECT_EQ(world.navigation.state().LastRandomIndex, 200);
}

TEST(RandomPick, ARepeatOfTheLastPickStartsOverAlsoAfterSteps) {
    World world;
    world.scripted.values = {0.5F};
    world.navigation.ShowRandomEntry();
    world.navigation.StepForward();
    world.navigation.StepForward();
    world.captions.clear();
    world.scripted.reseeds = 0;

    world.scripted.values = {0.5F, 0.5F, 1.0F / 32};  // 200, 200, then 12
    world.navigation.ShowRandomEntry();
    EXPECT_EQ(world.scripted.reseeds, 3);
    EXPECT_EQ(world.captions, std::vector<std::u16string>{world.Entry(12)});
    EXPECT_EQ(world.navigation.state().LastRandomIndex, 12);
    EXPECT_EQ(world.navigation.state().CoursePosition, 2);
}

// Clocks for the real generator, scripted so that a run is the same every time.
struct ClockCase {
    const char* name;
    std::uint64_t step;  // nanoseconds the clock moves at each reading; 0: frozen
};

// Test names and failure reports show the row by its name.
void PrintTo(const ClockCase& row, std::ostream* out) { *out << row.name; }

class RandomPickWithTheGenerator : public ::testing::TestWithParam<ClockCase> {};

// With the real generator: a frozen clock still lets the start-over end, and no two picks in a row show one
// index.
TEST_P(RandomPickWithTheGenerator, NoTwoPicksInARowShowOneIndex) {
    std::uint64_t now = 0;
    ClockRandom random([&now, step = GetParam().step] { return now += step; });
    World world(&random);
    std::int16_t last = world.navigation.state().LastRandomIndex;
    for (int i = 0; i < 20'000; ++i) {
        world.navigation.ShowRandomEntry();
        const std::int16_t shown = world.navigation.state().LastRandomIndex;
        ASSERT_NE(shown, last) << "pick " << i;
        ASSERT_EQ(world.captions.size(), 1U) << "pick " << i;
        ASSERT_EQ(world.captions.back(), world.Entry(shown)) << "pick " << i;
        world.captions.clear();
        last = shown;
    }
}

INSTANTIATE_TEST_SUITE_P(Clocks, RandomPickWithTheGenerator,
                         ::testing::Values(ClockCase{"ticking", 1'000}, ClockCase{"frozen", 0}),
                         [](const auto& row) { return std::string(row.param.name); });

// The picks ShowRandomEntry shows: each end index about half as often as an inner one. (Never showing the
// last index again shifts each share by about 1 in 400, well inside the bounds.)
TEST(RandomPick, EndIndexesAreShownAboutHalfAsOften) {
    std::uint64_t now = 0;
    ClockRandom random([&now] { return now += 1'000; }, 2024);
    World world(&random);
    std::map<int, int> counts;
    constexpr int Picks = 1'000'000;
    for (int i = 0; i < Picks; ++i) {
        world.navigation.ShowRandomEntry();
        counts[world.navigation.state().LastRandomIndex]++;
        world.captions.clear();
    }
    ASSERT_EQ(counts.begin()->first, 0);
    ASSERT_EQ(counts.rbegin()->first, 400);
    ASSERT_EQ(counts.size(), 401U);
    const double inner = (Picks - counts[0] - counts[400]) / 399.0;  // about 2500 each
    for (int end : {0, 400}) {
        EXPECT_GT(counts[end], 0.35 * inner) << end;
        EXPECT_LT(counts[end], 0.65 * inner) << end;
    }
    for (int i = 1; i < 400; ++i) {
        EXPECT_GT(counts[i], 0.8 * inner) << i;
        EXPECT_LT(counts[i], 1.2 * inner) << i;
    }
}

}  // namespace
}  // namespace kravi
