/*
 * Copies the built-in texts into a table's own strings and hands them out as views behind a bounds
 * check.
 */
#include "aphorism_table.h"

#include "content_texts.h"
#include "read_only_pages.h"

namespace kravi {

// A negative index becomes a huge size_t in the cast, so at() throws std::out_of_range for it too.
void AphorismTable::Store(std::int16_t index, std::u16string_view text) {
    slots_.at(static_cast<std::size_t>(index)).assign(text);
}

// The view points into the slot, so a later Store to that index invalidates it.
Checked<std::u16string_view> AphorismTable::Entry(int index) const noexcept {
    if (index < 0 || index > MaxEntryIndex) return CheckFailure::IndexOutOfRange;
    return std::u16string_view{slots_[static_cast<std::size_t>(index)]};
}

std::u16string_view ContentText(std::size_t index) { return ContentTexts.at(index); }

void FillAphorismTable(AphorismTable& table) {
    for (std::int16_t index = 0; index <= MaxEntryIndex; ++index) {
        table.Store(index, ContentTexts[static_cast<std::size_t>(index)]);
    }
    // The slots hold their own copies now.
    ReleaseReadOnlyPages(&ContentBlock, sizeof ContentBlock);
}

}  // namespace kravi
