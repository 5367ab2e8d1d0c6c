// The table: empty at creation, filled in index order with each slot written once, each slot holding its own
// copy, whole reads, and the index check at both ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aphorism_table.h"

namespace kravi {
namespace {

TEST(AphorismTable, EverySlotStartsEmpty) {
    const AphorismTable table;
    for (int i = 0; i <= MaxEntryIndex; ++i) EXPECT_TRUE(table.Entry(i).value().empty()) << i;
}

TEST(AphorismTable, FillStoresEachContentTextInItsSlot) {
    AphorismTable table;
    FillAphorismTable(table);
    for (int i = 0; i <= MaxEntryIndex; ++i) {
        const auto entry = table.Entry(i).value();
        EXPECT_FALSE(entry.empty()) << i;
        EXPECT_EQ(entry, ContentText(static_cast<std::size_t>(i))) << i;
    }
}

TEST(AphorismTable, FillWritesSlotsInAscendingOrderEachOnce) {
    std::vector<int> order;
    FillAphorismTable([&order](std::int16_t index, std::u16string_view text) {
        EXPECT_EQ(text, ContentText(static_cast<std::size_t>(index)));
        order.push_back(index);
    });
    ASSERT_EQ(order.size(), EntryCount);
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], static_cast<int>(i));
}

TEST(AphorismTable, ASlotKeepsItsOwnCopy) {
    AphorismTable table;
    {
        std::u16string source = u"12 временный текст";
        table.Store(12, source);
        source.assign(u"изменён");
    }
    EXPECT_EQ(table.Entry(12).value(), u"12 временный текст");
    table.Store(12, u"12 другой");
    EXPECT_EQ(table.Entry(12).value(), u"12 другой");
    EXPECT_TRUE(table.Entry(13).value().empty());
}

TEST(AphorismTable, ReadsAreWhole) {
    AphorismTable table;
    FillAphorismTable(table);
    EXPECT_EQ(table.Entry(292).value().size(), 833U);
    EXPECT_EQ(table.Entry(73).value(), u"73 Злое - вражда.");
    EXPECT_EQ(table.Entry(53).value(), u"53 Доброе - дружба. ");
    // The one text without a number is stored like any other.
    EXPECT_EQ(table.Entry(369).value().size(), 394U);
    EXPECT_EQ(table.Entry(369).value().substr(0, 2), u" #");
    // Texts alike but for their numbers keep slots of their own.
    EXPECT_EQ(table.Entry(392).value().substr(3), table.Entry(398).value().substr(3));
    EXPECT_NE(table.Entry(392).value(), table.Entry(398).value());
}

TEST(AphorismTable, ReadsOutsideTheTableFailTheIndexCheck) {
    AphorismTable table;
    FillAphorismTable(table);
    for (const int index : {-1, 401, -32768, 32767, 1000}) {
        const auto entry = table.Entry(index);
        EXPECT_FALSE(entry.ok()) << index;
        EXPECT_EQ(entry.error(), CheckFailure::IndexOutOfRange) << index;
        EXPECT_THROW((void)entry.value(), RuntimeCheckError) << index;
    }
    EXPECT_TRUE(table.Entry(0).ok());
    EXPECT_TRUE(table.Entry(400).ok());
}

}  // namespace
}  // namespace kravi
