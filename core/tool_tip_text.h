#pragma once
// A tooltip's text as a front end shows it: the stored line breaks (\r\n) written as the toolkit writes a
// line break, each of them kept, the trailing ones too. A toolkit that drops empty lines (as some do at the
// end of a tip) gets a filler in each empty line a break leaves, so that the breaks still show.

#include <string>
#include <string_view>

namespace kravi {

// text with every \r\n replaced by lineBreak; each empty line that a break leaves becomes emptyLine.
[[nodiscard]] std::u16string ToolTipText(std::u16string_view text, std::u16string_view lineBreak,
                                         std::u16string_view emptyLine = {});

}  // namespace kravi
