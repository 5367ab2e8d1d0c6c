#include "read_only_pages.h"

#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace kravi {
namespace {

[[nodiscard]] std::uintptr_t PageSize() noexcept {
#ifdef _WIN32
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    return system.dwPageSize;
#else
    return static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
#endif
}

}  // namespace

void ReleaseReadOnlyPages(const void* data, std::size_t size) noexcept {
    const std::uintptr_t page = PageSize();
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + page - 1) / page * page;  // pages shared with other data stay
    const std::uintptr_t end = (start + size) / page * page;
    if (end <= first) return;
    auto* const pages = reinterpret_cast<void*>(first);  // NOLINT(performance-no-int-to-ptr)
    // Both calls only advise: where the system declines, the pages simply stay.
#ifdef _WIN32
    // Unlocking pages that were never locked takes them out of the working set.
    VirtualUnlock(pages, end - first);
#else
    madvise(pages, end - first, MADV_DONTNEED);
#endif
}

}  // namespace kravi
