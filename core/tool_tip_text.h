#pragma once
// A tooltip's text as a front end shows it: the stored line breaks (\r\n) written as the toolkit writes a
// line break, each of them kept, the trailing ones too.

#include <string>
#include <string_view>

namespace kravi {

// text with every \r\n replaced by lineBreak.
[[nodiscard]] std::u16string ToolTipText(std::u16string_view text, std::u16string_view lineBreak);

}  // namespace kravi
