// The line breaker: with a fixed-width measure (every character, space included, 10 units wide) the lines it
// gives for chosen texts; with measures whose pieces do not add up to their whole, and with surrogate pairs,
// the contract every layout must keep; and the placing of the lines in a box.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "aphorism_table.h"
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

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// Characters, a surrogate pair counting as one.
int CodePoints(std::u16string_view piece) {
    int count = 0;
    for (const char16_t unit : piece) count += (unit >= 0xDC00 && unit <= 0xDFFF) ? 0 : 1;
    return count;
}

// What every layout must keep, whatever the measure: the lines are the text in order, broken only at runs of
// spaces (each taken up by its break) or inside a word that alone is wider than the box, never between the
// halves of a surrogate pair; each line's width is the line measured whole; each fits unless it is a single
// character; and each holds as much as fits, so the next word (or, inside a broken word, the next character)
// would not. Empty when all holds; otherwise what broke.
std::string BrokenContract(std::u16string_view text, int width, const MeasureText& measure) {
    const std::vector<TextLine> lines = BreakLines(text, width, measure);
    auto offset = [text](std::u16string_view piece) { return static_cast<std::size_t>(piece.data() - text.data()); };
    auto allSpaces = [](std::u16string_view run) { return run.find_first_not_of(u' ') == std::u16string_view::npos; };
    std::size_t at = 0;  // where the text not yet laid out begins
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u16string_view line = lines[i].text;
        const std::string where = "line " + std::to_string(i) + " \"" + ToUtf8(line) + "\": ";
        if (line.data() < text.data() || offset(line) + line.size() > text.size() || offset(line) < at) {
            return where + "not the next piece of the text";
        }
        const auto skipped = text.substr(at, offset(line) - at);
        if (!allSpaces(skipped) || (i == 0 && !skipped.empty())) return where + "leaves out more than a run";
        if (i > 0 && !line.empty() && line.front() == u' ') return where + "begins with a run the break left";
        if (!line.empty() && line.back() == u' ') return where + "ends in a run";
        if (!line.empty() && IsHighSurrogate(line.back())) return where + "splits a surrogate pair";
        if (lines[i].width != (line.empty() ? 0 : measure(line))) return where + "width is not the line measured";
        if (measure(line) > width && CodePoints(line) > 1) return where + "wider than the box";
        const std::size_t end = offset(line) + line.size();
        if (i + 1 < lines.size()) {
            // What the next line begins with: its first word after a run, else its first character.
            const std::size_t next = offset(lines[i + 1].text);
            std::size_t grown = next;
            if (next > end) {
                while (grown < text.size() && text[grown] != u' ') ++grown;
            } else {
                grown += IsHighSurrogate(text[next]) ? 2U : 1U;
            }
            if (measure(text.substr(offset(line), grown - offset(line))) <= width) {
                return where + "broken early: the next piece would fit";
            }
        }
        at = end;
    }
    if (!allSpaces(text.substr(at))) return "the text's end is lost";
    return {};
}

struct MeasureCase {
    const char* name;
    MeasureText measure;
};

// Test names and failure reports show the row by its name.
void PrintTo(const MeasureCase& row, std::ostream* out) { *out << row.name; }

class BreakerContract : public testing::TestWithParam<MeasureCase> {};

TEST_P(BreakerContract, HoldsForEveryEntryAndWidth) {
    for (std::size_t index = 0; index < EntryCount; ++index) {
        for (const int width : {15, 90, 300, 497 * 4}) {
            const auto broken = BrokenContract(ContentText(index), width, GetParam().measure);
            ASSERT_TRUE(broken.empty()) << "entry " << index << ", width " << width << ": " << broken;
        }
    }
}

TEST_P(BreakerContract, HoldsForOverWideWordsWithSurrogatePairs) {
    // U+1D49C, a character beyond the Basic Multilingual Plane, at several offsets of over-wide words.
    for (const std::u16string_view text : {u"ab\U0001D49Ccd ef", u"\U0001D49C\U0001D49C\U0001D49C \U0001D49C",
                                           u"x \U0001D49Cyz\U0001D49C\U0001D49Cw", u"  \U0001D49Cabc"}) {
        for (int width = 1; width <= 60; ++width) {
            const auto broken = BrokenContract(text, width, GetParam().measure);
            ASSERT_TRUE(broken.empty()) << ToUtf8(text) << ", width " << width << ": " << broken;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Measures, BreakerContract,
    testing::Values(
        // Every character 10 wide: the pieces add up.
        MeasureCase{"additive", [](std::u16string_view piece) { return 10 * CodePoints(piece); }},
        // Kerned: each joint between neighbouring characters takes 3 off, so the whole is narrower than the
        // sum of its words and runs.
        MeasureCase{"kerned", [](std::u16string_view piece) {
                        const int n = CodePoints(piece);
                        return n == 0 ? 0 : 10 * n - 3 * (n - 1);
                    }},
        // Each piece rounded on its own, as a toolkit rounds fractional advances: 10.4 a character, so the
        // whole is wider than the sum of its rounded words and runs.
        MeasureCase{"rounded_per_piece",
                    [](std::u16string_view piece) { return static_cast<int>(std::lround(10.4 * CodePoints(piece))); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(BreakLines, AWordIsNeverSplitBetweenTheHalvesOfASurrogatePair) {
    // "ab", a pair, "cd": two characters to a line.
    const std::u16string text = u"ab\U0001D49Ccd";
    std::vector<std::u16string> lines;
    for (const TextLine& line : BreakLines(text, 20, [](std::u16string_view piece) { return 10 * CodePoints(piece); })) {
        lines.emplace_back(line.text);
    }
    EXPECT_EQ(lines, (std::vector<std::u16string>{u"ab", u"\U0001D49Cc", u"d"}));
}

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

// Five lines in a box two and a half lines high, either placement: the text's beginning shows, from the top
// edge, and no line begins outside the box.
TEST(LayOutCentred, ABlockTallerThanItsBoxStartsAtTheTop) {
    for (const auto placement : {VerticalPlacement::Top, VerticalPlacement::Centre}) {
        const auto placed = LayOutCentred(u"ab cd ef gh ij", {20, 25}, 10, placement, FixedWidth);
        ASSERT_EQ(placed.size(), 3u);
        EXPECT_EQ(placed[0].text, u"ab");
        for (std::size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(placed[i].y, 10 * static_cast<int>(i));
    }
}

// Centring uses the width of the line as drawn, measured whole.
TEST(LayOutCentred, CentresByTheWholeLinesWidth) {
    const MeasureText kerned = [](std::u16string_view piece) {
        const int n = static_cast<int>(piece.size());
        return n == 0 ? 0 : 10 * n - 3 * (n - 1);
    };
    const auto placed = LayOutCentred(u"ab cd", {100, 10}, 10, VerticalPlacement::Top, kerned);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].x, (100 - kerned(u"ab cd")) / 2);
}

}  // namespace
}  // namespace kravi
