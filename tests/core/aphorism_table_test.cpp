// The table: filled slot i with content text i, each slot holding its own copy, whole reads, and the index
// check at both ends.

#include <gtest/gtest.h>

#include <string>

#include "aphorism_table.h"

namespace kravi {
namespace {

TEST(AphorismTable, FillStoresEachContentTextInItsSlot) {
    AphorismTable table;
    FillAphorismTable(table);
    for (int i = 0; i <= MaxEntryIndex; ++i) {
        const auto entry = table.Entry(i).value();
        EXPECT_FALSE(entry.empty()) << i;
        EXPECT_EQ(entry, ContentText(static_cast<std::size_t>(i))) << i;
    }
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
    EXPECT_EQ(table.Entry(73).value(), u"73 Злое - вражда.");
    EXPECT_EQ(table.Entry(53).value(), u"53 Доброе - дружба. ");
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
