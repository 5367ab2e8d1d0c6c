// The line breaker with a fixed-width measure: every character, space included, is 10 units wide.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "line_breaker.h"
#include "text_utf8.h"

namespace kravi {
namespace {

constexpr int CharWidth = 10;

int FixedWidth(std::u16string_view piece) { return static_cast<int>(piece.size()) * CharWidth; }

std::vector<std::string> Lines(std::u16string_view text, int widthInChars) {
    std::vector<std::string> lines;
    for (const TextLine& line : BreakLines(text, widthInChars * CharWidth, FixedWidth)) {
        EXPECT_EQ(line.width, FixedWidth(line.text)) << ToUtf8(line.text);
        lines.push_back(ToUtf8(line.text));
    }
    return lines;
}

struct BreakCase {
    const char* name;
    std::u16string_view text;
    int widthInChars;
    std::vector<std::string> lines;
};

// Failure reports show the row by its name.
void PrintTo(const BreakCase& row, std::ostream* out) { *out << row.name; }

class BreakLinesTest : public testing::TestWithParam<BreakCase> {};

TEST_P(BreakLinesTest, BreaksOnlyAtRunsOfSpaces) {
    EXPECT_EQ(Lines(GetParam().text, GetParam().widthInChars), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BreakLinesTest,
    testing::Values(
        // A hyphen is no break: the hyphenated word moves to the next line whole.
        BreakCase{"HyphenatedWordStaysWhole", u"жить по-новому", 10, {"жить", "по-новому"}},
        // A closing quotation mark stays with the word before it.
        BreakCase{"QuestionAndQuoteStayTogether", u"сколько стоит?>> всё", 10, {"сколько", "стоит?>>", "всё"}},
        // The run at a break is taken up: the next line starts with the next word.
        BreakCase{"RunAtLineEndIsTakenUp", u"ab     cd", 4, {"ab", "cd"}},
        // A run inside a line keeps its full width.
        BreakCase{"RunInsideLineKeepsWidth", u"ab     cd", 9, {"ab     cd"}},
        // The text's own leading spaces count; when they leave no room for the first word, they fill the line.
        BreakCase{"LeadingSpacesCount", u"    ab", 6, {"    ab"}},
        BreakCase{"LeadingSpacesFillTheFirstLine", u"      ДОБРО ПОЖАЛОВАТЬ", 10, {"", "ДОБРО", "ПОЖАЛОВАТЬ"}},
        // A word wider than the line is broken where it no longer fits: every character stays visible.
        BreakCase{"OverWideWordIsBrokenWhereItNoLongerFits", u"ab Кравиологии", 4,
                  {"ab", "Крав", "иоло", "гии"}},
        // Trailing spaces are taken up like a run at a break.
        BreakCase{"TrailingRunIsTakenUp", u"ab cd   ", 5, {"ab cd"}},
        BreakCase{"OnlySpacesGiveNoLine", u"     ", 3, {}},
        BreakCase{"EmptyTextGivesNoLine", u"", 3, {}},
        // Lines fill greedily: as many words as fit.
        BreakCase{"GreedyFill", u"a b c d e f", 5, {"a b c", "d e f"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(LayOutCentred, CentresEachLineFromTheTopAndCutsBelowTheBox) {
    // Three lines of 2, 4 and 3 characters in a box 6 wide and two and a half lines high.
    const auto placed = LayOutCentred(u"ab cdef ghi", {60, 25}, 10, VerticalPlacement::Top, FixedWidth);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].x, 20);
    EXPECT_EQ(placed[0].y, 0);
    EXPECT_EQ(placed[1].x, 10);
    EXPECT_EQ(placed[1].y, 10);
    EXPECT_EQ(placed[2].y, 20);  // crosses the lower edge: the painter clips it

    const auto cut = LayOutCentred(u"ab cdef ghi", {60, 20}, 10, VerticalPlacement::Top, FixedWidth);
    EXPECT_EQ(cut.size(), 2u);  // the third line would begin at the lower edge
}

TEST(LayOutCentred, CentresTheBlockVerticallyForCaptions) {
    const auto placed = LayOutCentred(u"ab cd", {20, 50}, 10, VerticalPlacement::Centre, FixedWidth);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].y, 15);
    EXPECT_EQ(placed[1].y, 25);
}

}  // namespace
}  // namespace kravi
