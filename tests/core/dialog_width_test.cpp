// The dialogs' room for their whole title: the width both front ends widen a dialog to.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "dialog_width.h"

namespace kravi::layout {
namespace {

struct WidthCase {
    const char* name;
    TitleBarMeasures measures;
    int clientWidth;
};

// Test names and failure reports show the row by its name.
void PrintTo(const WidthCase& row, std::ostream* out) { *out << row.name; }

class DialogWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(DialogWidth, ForTheWholeTitle) {
    const WidthCase& row = GetParam();
    EXPECT_EQ(DialogWidthForTitle(row.measures), row.clientWidth);
}

// Figures of the kind the window systems give: a title bar with no side borders, thin fixed frames, a large
// density; then a title too long for the screen.
INSTANTIATE_TEST_SUITE_P(
    Measures, DialogWidth,
    ::testing::Values(
        // The title and five squares, less the frame; the work area leaves room.
        WidthCase{"no_side_borders", {150, 22, 0, 1920}, 260},
        WidthCase{"thin_fixed_frames", {220, 18, 6, 1600}, 304},
        WidthCase{"large_density", {330, 54, 22, 2880}, 578},
        // The squares alone where the title is empty.
        WidthCase{"empty_title", {0, 20, 8, 1024}, 92},
        // The outer width stops at the work area's; the client width is that less the frame.
        WidthCase{"capped_by_the_work_area", {1900, 30, 16, 1280}, 1264},
        WidthCase{"title_and_squares_just_fill_the_work_area", {1180, 20, 10, 1280}, 1270},
        WidthCase{"one_pixel_over_the_work_area", {1181, 20, 10, 1280}, 1270}),
    [](const auto& row) { return std::string(row.param.name); });

static_assert(DialogWidthForTitle({100, 20, 4, 800}) == 196, "usable where a constant is needed");

}  // namespace
}  // namespace kravi::layout
