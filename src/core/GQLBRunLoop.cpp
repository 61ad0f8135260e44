#include "core/GQLBRunLoop.h"

#include "text/GHook.h"

GQLBRunLoop& GQLBRunLoop::Main()
{
    if (GQLBRunLoop* installed = GHook<GQLBRunLoop::SMainLoop>::Get().loop)
        return *installed;
    return OSPlatformLoop();
}
