#pragma once
// What must hold after any command, whatever the user did before: the course within the table, and every
// caption the panel was given a whole entry of it.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "navigation_harness.h"

namespace kravi::testing {

// Empty when all holds; otherwise what broke.
inline std::string BrokenInvariant(const World& world, std::size_t captionsChecked) {
    const auto& state = world.navigation.state();
    if (state.CoursePosition < 0 || state.CoursePosition > MaxEntryIndex) return "course position outside the table";
    if (state.LastRandomIndex < 0 || state.LastRandomIndex > MaxEntryIndex) return "random index outside the table";
    static const std::unordered_set<std::u16string_view> entries = [] {
        std::unordered_set<std::u16string_view> texts;
        for (std::size_t index = 0; index < EntryCount; ++index) texts.insert(ContentText(index));
        return texts;
    }();
    for (std::size_t i = captionsChecked; i < world.captions.size(); ++i) {
        if (!entries.contains(world.captions[i])) return "a caption that is no whole entry";
    }
    return {};
}

}  // namespace kravi::testing
