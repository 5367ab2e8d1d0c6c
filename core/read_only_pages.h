#pragma once
// Giving back the memory of built-in read-only data that the program is done with.

#include <cstddef>

namespace kravi {

// The whole pages inside [data, data + size) leave the process's resident memory; the system reads them
// again from the program's file should they ever be touched. For read-only data only: a page that the
// program had written would lose what was written.
void ReleaseReadOnlyPages(const void* data, std::size_t size) noexcept;

}  // namespace kravi
