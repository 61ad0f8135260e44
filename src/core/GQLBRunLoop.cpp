#include "core/GQLBRunLoop.h"

#include <atomic>

namespace
{
std::atomic<GQLBRunLoop*> s_installedLoop{nullptr};
}  // namespace

GQLBRunLoop& GQLBRunLoop::Main()
{
    if (GQLBRunLoop* installed = s_installedLoop.load(std::memory_order_acquire))
        return *installed;
    return OSPlatformLoop();
}

GQLBRunLoop* GQLBRunLoop::SetMain(GQLBRunLoop* loop) { return s_installedLoop.exchange(loop, std::memory_order_acq_rel); }
