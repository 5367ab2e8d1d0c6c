#pragma once
// AphorismTable: the 401 texts of the course, one slot per index 0..400. Form1Model holds the window's one; its
// Load fills it once by FillAphorismTable; from then on it is only read, every read going through the index
// check.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "checked.h"

namespace kravi {

inline constexpr std::size_t EntryCount = 401;
inline constexpr std::int16_t MaxEntryIndex = 400;
static_assert(EntryCount == static_cast<std::size_t>(MaxEntryIndex) + 1);

class AphorismTable {
public:
    // Every slot starts as the empty text.
    AphorismTable() = default;

    // The text store: the slot keeps its own copy of text; its former text is released.
    void Store(std::int16_t index, std::u16string_view text);

    // The whole text of slot index, or IndexOutOfRange for anything outside 0..400 (negatives included).
    [[nodiscard]] Checked<std::u16string_view> Entry(int index) const noexcept;

private:
    std::array<std::u16string, EntryCount> slots_{};
};

// Content text i, for 0 <= i <= 400 (std::out_of_range beyond): the built-in data the table is filled from.
[[nodiscard]] std::u16string_view ContentText(std::size_t index);

// Fills table with the content texts, slot i with text i, and gives back the memory of the built-in texts,
// which the program then reads no more (ContentText still may: they are read again from the file). Both
// programs make this start-up economy, so the fill makes it, not a front end.
void FillAphorismTable(AphorismTable& table);

}  // namespace kravi
