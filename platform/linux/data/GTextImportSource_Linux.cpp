#include <sys/mman.h>

#include <cstdint>

#include "data/GTextImportSource.h"

void GTextImportSource::OSPrepareLargeText(void* data, std::size_t bytes)
{
    // A text of hundreds of megabytes would otherwise take one page fault per 4 KB on its first
    // touch, which costs more than decoding it. Huge pages are only advice; a refusal is harmless.
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    if (data == nullptr || bytes < 4 * kHugePage)
        return;
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kHugePage - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}
