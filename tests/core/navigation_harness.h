#pragma once
// A scripted world for the navigation commands: a filled table, a panel that records what it is given,
// dialogs that record what they show and answer the prompt from a script, and a generator that plays
// given values and counts its re-seeds.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "aphorism_table.h"
#include "clock_random.h"
#include "dialogs.h"
#include "navigation.h"

namespace kravi::testing {

struct Message {
    std::u16string text, title;
    bool operator==(const Message&) const = default;
};

struct Prompt {
    std::u16string prompt, title, defaultText;
};

class ScriptedRandom final : public RandomSource {
public:
    void ReseedFromClock() override {
        ++reseeds;
        reseededSinceDraw = true;
    }
    float NextUniform() override {
        // Every draw must come right after a re-seed.
        drawsWithoutReseed += reseededSinceDraw ? 0 : 1;
        reseededSinceDraw = false;
        if (values.empty()) return 0.5F;
        const float u = values.front();
        values.pop_front();
        return u;
    }

    std::deque<float> values;
    int reseeds = 0;
    int drawsWithoutReseed = 0;

private:
    bool reseededSinceDraw = false;
};

class World {
public:
    explicit World(RandomSource* other = nullptr)
        : random(other != nullptr ? *other : scripted),
          navigation(table, [this](std::u16string_view text) { captions.emplace_back(text); }, dialogs, random) {
        FillAphorismTable(table);
    }

    [[nodiscard]] std::u16string Entry(int index) const { return std::u16string{table.Entry(index).value()}; }

    AphorismTable table;
    std::vector<std::u16string> captions;
    std::vector<Message> messages;
    std::vector<Prompt> prompts;
    std::deque<std::optional<std::u16string>> answers;  // nullopt: the user cancels
    ScriptedRandom scripted;
    RandomSource& random;  // the scripted one unless another is given
    Dialogs dialogs{
        [this](std::u16string_view text, std::u16string_view title) {
            messages.push_back({std::u16string{text}, std::u16string{title}});
        },
        [this](std::u16string_view prompt, std::u16string_view title, std::u16string_view defaultText) {
            prompts.push_back({std::u16string{prompt}, std::u16string{title}, std::u16string{defaultText}});
            std::optional<std::u16string> answer = std::u16string{defaultText};
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            return answer;
        }};
    Navigation navigation;
};

}  // namespace kravi::testing
