#pragma once

// A cap on single requests for memory, for harnesses whose readers take counts from the input:
// while a CapScope lives, any one request above the cap fails as running out of memory does,
// which the reader's caller handles as a damaged file. The harness (the one file of its program
// that includes this) replaces the global operator new and delete.

#include <cstddef>
#include <cstdlib>
#include <new>

namespace FuzzSupport
{
// No file of the fuzzer's size needs more at once; a count taken from the input might ask for it.
constexpr std::size_t kAllocationCap = std::size_t(64) << 20;
inline bool g_capOn = false;

inline void* Allocate(std::size_t size)
{
    if (g_capOn && size > kAllocationCap)
        throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

class CapScope
{
public:
    CapScope() { g_capOn = true; }
    ~CapScope() { g_capOn = false; }
    CapScope(const CapScope&) = delete;
    CapScope& operator=(const CapScope&) = delete;
};
}  // namespace FuzzSupport

// The whole family of plain and nothrow forms, so that whatever one form allocates another
// frees the same way (the aligned forms are left to the library, in pairs of their own).
void* operator new(std::size_t size) { return FuzzSupport::Allocate(size); }
void* operator new[](std::size_t size) { return FuzzSupport::Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return FuzzSupport::Allocate(size);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
