// The window's description, free of any toolkit: which pixels are its bare surface, and the units.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "window_layout.h"

namespace kravi::layout {
namespace {

struct SurfaceCase {
    const char* name;
    int x, y;  // pixels at 96 dpi from the client area's corner
    bool bare;
    int clientWidth = 520;  // the client area as it now is, in pixels
    int clientHeight = 448;
};

// Test names and failure reports show the row by its name.
void PrintTo(const SurfaceCase& row, std::ostream* out) { *out << row.name; }

class BareSurface : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(BareSurface, OnlyWhereNoControlLies) {
    const SurfaceCase& row = GetParam();
    EXPECT_EQ(IsBarePixel(row.x, row.y, row.clientWidth, row.clientHeight), row.bare);
}

// At 96 dpi: the panel covers pixels 8..504 by 0..352, the buttons 16..120, 136..248, 264..368 and 400..504 by
// 368..424.
INSTANTIATE_TEST_SUITE_P(
    Points, BareSurface,
    ::testing::Values(
        SurfaceCase{"left_strip", 4, 200, true}, SurfaceCase{"last_pixel_left_of_the_panel", 7, 200, true},
        SurfaceCase{"panel_left_edge", 8, 200, false}, SurfaceCase{"panel_middle", 260, 173, false},
        SurfaceCase{"panel_last_pixel", 504, 352, false}, SurfaceCase{"right_strip", 505, 200, true},
        SurfaceCase{"gap_under_the_panel", 260, 360, true}, SurfaceCase{"left_of_command1", 13, 393, true},
        SurfaceCase{"command1", 66, 393, false}, SurfaceCase{"between_command1_and_command2", 126, 393, true},
        SurfaceCase{"command2", 186, 393, false}, SurfaceCase{"command3", 313, 393, false},
        SurfaceCase{"between_command3_and_command4", 380, 393, true}, SurfaceCase{"command4", 446, 393, false},
        SurfaceCase{"strip_below_the_buttons", 260, 433, true}, SurfaceCase{"outside_the_client_area", 526, 6, false},
        SurfaceCase{"above_the_client_area", 6, -1, false},
        // The user widened the window: the new background is the window's own surface too.
        SurfaceCase{"right_of_the_opening_width_when_widened", 526, 6, true, 600, 448},
        SurfaceCase{"below_the_opening_height_when_lengthened", 260, 466, true, 520, 533},
        // Narrowed: the part cut off is no longer the window's.
        SurfaceCase{"cut_off_strip_when_narrowed", 513, 200, false, 510, 448}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Units, FifteenTwipsToAPixelAt96Dpi) {
    EXPECT_EQ(ToPixels(ClientArea.left), 158);
    EXPECT_EQ(ToPixels(ClientArea.top), 168);
    EXPECT_EQ(ToPixels(PanelRect.width), 497);
    EXPECT_EQ(ToPixels(Buttons[1].rect.width), 113);
}

// A front end rendering in device pixels converts at the window's density.
TEST(Units, ScaleWithTheDensity) {
    EXPECT_EQ(ToPixels(ClientArea, 144), (PixelRect{237, 252, 780, 672}));
    EXPECT_EQ(ToPixels(ClientArea, 120), (PixelRect{197, 210, 650, 560}));
    EXPECT_EQ(ToPixels(ClientArea), (PixelRect{158, 168, 520, 448}));
    // At 144 dpi a pixel is 10 twips: pixel 11 (twips 110..119) is the margin, pixel 12 the panel's first.
    EXPECT_TRUE(IsBarePixel(11, 300, 780, 672, 144));
    EXPECT_FALSE(IsBarePixel(12, 300, 780, 672, 144));
    EXPECT_TRUE(IsBarePixel(7, 300, 520, 448));
    EXPECT_FALSE(IsBarePixel(8, 300, 520, 448));
    // The strip right of the panel belongs to the window only while the client area reaches it.
    EXPECT_TRUE(IsBarePixel(770, 100, 780, 672, 144));
    EXPECT_FALSE(IsBarePixel(770, 100, 770, 672, 144));
    // At 168 dpi the panel's last pixel is 882: the next one is the window's, though its centre's twips lie
    // within the panel's.
    EXPECT_FALSE(IsBarePixel(882, 100, 910, 784, 168));
    EXPECT_TRUE(IsBarePixel(883, 100, 910, 784, 168));
}

// A held painted face is darker in every channel, as Qt's QColor::darker(115) makes the scroll-bar grey, and
// black stays black.
TEST(PressedFace, DarkerAsQtShadesAGrey) {
    EXPECT_EQ(PressedFace(DefaultValue(SystemColour::ScrollBar)), (Rgb{174, 174, 174}));
    EXPECT_EQ(PressedFace({12, 140, 96}), (Rgb{10, 122, 83}));
    EXPECT_EQ(PressedFace({255, 1, 0}), (Rgb{222, 1, 0}));
}

struct FamilyCase {
    const char* name;
    std::vector<std::u16string_view> installed;
    std::u16string_view chosen;
};

void PrintTo(const FamilyCase& row, std::ostream* out) { *out << row.name; }

class PanelFamily : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(PanelFamily, FirstInstalledElseTheLast) {
    const FamilyCase& row = GetParam();
    EXPECT_TRUE(ChoosePanelFamily([&](std::u16string_view family) {
                    return std::ranges::find(row.installed, family) != row.installed.end();
                }) == row.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Installed, PanelFamily,
    ::testing::Values(FamilyCase{"all", {u"DejaVu Sans", u"Comic Relief", u"Comic Sans MS"}, u"Comic Sans MS"},
                      FamilyCase{"the_carried_face_and_the_sans", {u"DejaVu Sans", u"Comic Relief"}, u"Comic Relief"},
                      FamilyCase{"the_sans_alone", {u"DejaVu Sans"}, u"DejaVu Sans"},
                      FamilyCase{"none", {u"Liberation Sans"}, u"DejaVu Sans"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace kravi::layout
