// Giving back pages: only the whole pages inside the range go, and read-only data reads the same afterwards.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "aphorism_table.h"
#include "read_only_pages.h"

#ifndef _WIN32
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace kravi {
namespace {

TEST(ReadOnlyPages, TheBuiltInTextsReadTheSameAfterTheirPagesAreGivenBack) {
    std::u16string before;
    for (std::size_t i = 0; i < EntryCount; ++i) before += ContentText(i);
    AphorismTable table;
    FillAphorismTable(table);  // gives the pages back
    std::u16string after;
    for (std::size_t i = 0; i < EntryCount; ++i) after += ContentText(i);
    EXPECT_EQ(after, before);
}

#ifndef _WIN32
// Private anonymous pages read as zeros once given back, which shows exactly which pages went: the range
// starts one byte into the first of three pages and ends one byte short of the third, so only the middle
// one lies wholly inside it.
TEST(ReadOnlyPages, OnlyPagesWhollyInsideTheRangeGo) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* const mapping = mmap(nullptr, 3 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapping, MAP_FAILED);
    auto* const bytes = static_cast<unsigned char*>(mapping);
    std::memset(bytes, 0x5A, 3 * page);

    ReleaseReadOnlyPages(bytes + 1, 3 * page - 2);
    EXPECT_EQ(bytes[0], 0x5A);
    EXPECT_EQ(bytes[page - 1], 0x5A);
    EXPECT_EQ(bytes[page], 0);
    EXPECT_EQ(bytes[2 * page - 1], 0);
    EXPECT_EQ(bytes[2 * page], 0x5A);
    EXPECT_EQ(bytes[3 * page - 1], 0x5A);

    // A range inside one page holds no whole page: nothing goes.
    std::memset(bytes, 0x5A, 3 * page);
    ReleaseReadOnlyPages(bytes + page + 1, page - 2);
    EXPECT_EQ(bytes[page + page / 2], 0x5A);
    munmap(mapping, 3 * page);
}
#endif

}  // namespace
}  // namespace kravi
