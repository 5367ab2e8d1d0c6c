#pragma once
// What must hold after any command, whatever the user did before: the course within the table, and every
// caption the panel was given a whole entry of it.

#include <string>
#include <vector>

#include "navigation_harness.h"

namespace kravi::testing {

// Empty when all holds; otherwise what broke.
inline std::string BrokenInvariant(const World& world, std::size_t captionsChecked) {
    const auto& state = world.navigation.state();
    if (state.CoursePosition < 0 || state.CoursePosition > MaxEntryIndex) return "course position outside the table";
    if (state.LastRandomIndex < 0 || state.LastRandomIndex > MaxEntryIndex) return "random index outside the table";
    for (std::size_t i = captionsChecked; i < world.captions.size(); ++i) {
        bool whole = false;
        for (int index = 0; index <= MaxEntryIndex && !whole; ++index) {
            whole = world.captions[i] == world.table.Entry(index).value();
        }
        if (!whole) return "a caption that is no whole entry";
    }
    return {};
}

}  // namespace kravi::testing
