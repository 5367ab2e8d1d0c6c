/*
 * Copies a text piece by piece, swapping each stored break for the caller's; a lone \r or \n
 * stays.
 */
#include "tool_tip_text.h"

namespace kravi {

std::u16string ToolTipText(std::u16string_view text, std::u16string_view lineBreak) {
    static constexpr std::u16string_view StoredBreak = u"\r\n";
    std::u16string shown;
    shown.reserve(text.size());
    while (true) {
        const auto next = text.find(StoredBreak);
        // At npos, substr takes the whole rest, so the tail is added before the return.
        shown += text.substr(0, next);
        if (next == std::u16string_view::npos) return shown;
        shown += lineBreak;
        text.remove_prefix(next + StoredBreak.size());
    }
}

}  // namespace kravi
