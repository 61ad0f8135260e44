// Compiled alone: it replaces operator new, which must stand outside the batch's namespaces.
#include "Hooks.h"
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "app/GApplicationBrain.h"
#include "page/GAccessibility.h"

namespace
{
// Armed only inside the dying child: the allocation of the accessibility object, the last of
// the core objects, fails as if memory had run out.
std::atomic<bool> s_failAccessibility{false};

bool IsTheAccessibilityAllocation(std::size_t size)
{
    if (!s_failAccessibility.load(std::memory_order_relaxed) || size != sizeof(GAccessibility))
        return false;
    const GApplicationBrain* brain = GetAppBrain();
    return brain && brain->GetTemporaryObjects() && !GStdObject::GetStdObjectPtr(kAccessibilityType);
}
}  // namespace

void* operator new(std::size_t size)
{
    if (IsTheAccessibilityAllocation(size))
    {
        s_failAccessibility = false;
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

// Every other form allocates and frees with the same pair, so nothing made by one form is freed
// by the library's own counterpart of another.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return operator new(size);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

TEST(StartUpOutOfMemoryDeathTest, CoreObjectsGoTheUserIsToldAndTheProgramEnds)
{
    ASSERT_EQ(GetAppBrain(), nullptr) << "a brain outlived the test that made it";
    EXPECT_EXIT(
        {
            GraphoniTest::AlertCapture alerts;
            s_failAccessibility = true;
            GApplicationBrain brain;
        },
        ::testing::ExitedWithCode(1), "\\[alert\\] There is not enough memory(.|\n)*Application has fatal error -- exiting now\\.");
}
