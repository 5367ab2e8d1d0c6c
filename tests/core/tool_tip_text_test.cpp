// The tooltips' line breaks as each front end writes them.

#include "tool_tip_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kravi {
namespace {

// Each row holds a stored text, the line break a front end wants and the result expected of
// ToolTipText, and one parameterized test compares them. Together the rows require that only a CR
// LF pair is replaced, wherever it stands, while a lone CR or LF and spaces are kept.
struct ToolTipCase {
    const char* name;
    std::u16string_view stored;
    std::u16string_view lineBreak;
    std::u16string_view shown;
};

// Failure reports and test names show the row by its name.
void PrintTo(const ToolTipCase& row, std::ostream* out) { *out << row.name; }

class ToolTipTextTest : public testing::TestWithParam<ToolTipCase> {};

TEST_P(ToolTipTextTest, WritesEachBreakAsTheToolkitDoes) {
    const ToolTipCase& row = GetParam();
    EXPECT_EQ(ToolTipText(row.stored, row.lineBreak), row.shown);
}

// The lambda turns row names into test names, so they must be unique and keep to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Breaks, ToolTipTextTest,
    testing::Values(ToolTipCase{"no_break", u"ИСТЕРИКА - ПЛАЧ!", u"\n", u"ИСТЕРИКА - ПЛАЧ!"},
                    ToolTipCase{"empty", u"", u"\n", u""},
                    ToolTipCase{"inner_break", u"а\r\nб", u"\n", u"а\nб"},
                    ToolTipCase{"two_trailing_breaks", u"а.\r\n\r\n", u"\n", u"а.\n\n"},
                    ToolTipCase{"a_leading_break", u"\r\nа", u"\n", u"\nа"},
                    ToolTipCase{"lone_returns_and_feeds_stay", u"а\rб\nв", u"\n", u"а\rб\nв"},
                    ToolTipCase{"spaces_stay_on_their_line", u"а\r\n  \r\n", u"\n", u"а\n  \n"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace kravi
