#include "tool_tip_text.h"

namespace kravi {

std::u16string ToolTipText(std::u16string_view text, std::u16string_view lineBreak, std::u16string_view emptyLine) {
    static constexpr std::u16string_view StoredBreak = u"\r\n";
    std::u16string shown;
    shown.reserve(text.size());
    bool afterBreak = false;
    while (true) {
        const auto next = text.find(StoredBreak);
        const std::u16string_view line = text.substr(0, next);
        shown += (line.empty() && afterBreak) ? emptyLine : line;
        if (next == std::u16string_view::npos) return shown;
        shown += lineBreak;
        text.remove_prefix(next + StoredBreak.size());
        afterBreak = true;
    }
}

}  // namespace kravi
